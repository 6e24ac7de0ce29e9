#pragma once
// Commits the preferences written during a frame at its end, and closes the store on shutdown.
#include <string>

#include "engine/core/Engine.h"

namespace engine {

class PrefsService : public Service {
public:
    void EndOfFrame() override;
    void Shutdown() override;
};

// Opens <persistentDataPath>/prefs.sqlite3 (or `file`) and adds the service once.
void InstallPrefs(Engine& engine);
void InstallPrefs(Engine& engine, const std::string& file);

}  // namespace engine
