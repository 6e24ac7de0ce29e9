/*
 * Hooks the preferences into the engine's lifecycle, saving at each frame's end and closing at
 * shutdown.
 */
#include "engine/prefs/PrefsService.h"

#include <filesystem>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Application.h"

namespace engine {

void PrefsService::EndOfFrame() {
    PlayerPrefs::Save();
}

void PrefsService::Shutdown() {
    PlayerPrefs::Close();
}

void InstallPrefs(Engine& engine) {
    InstallPrefs(
        engine,
        (std::filesystem::path(Application::persistentDataPath()) / "prefs.sqlite3").string());
}

void InstallPrefs(Engine& engine, const std::string& file) {
    PlayerPrefs::Open(file);
    // The service is added even if the store did not open. Installing again switches files but
    // keeps the one service.
    if (!engine.GetService<PrefsService>()) engine.AddService(std::make_unique<PrefsService>());
}

}  // namespace engine
