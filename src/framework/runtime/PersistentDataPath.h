#pragma once
// The engine's persistent data directory, read once and kept. Main thread only.
#include <optional>
#include <string>

#include "framework/runtime/DataPath.h"

class PersistentDataPath : public DataPath {
public:
    static PersistentDataPath& Instance();
    std::string Path() override;

private:
    std::optional<std::string> path_;
};
