#pragma once
// A small record of the build tools, kept as JSON in "ZKTNBuildConfig.txt" beside the app's
// persistent data directory.
#include <optional>
#include <string>

namespace engine {
class JsonMapper;
}

namespace VumoGames::Config {

struct BuildConfig {
    std::string adSubModulePath;
    std::string buildFileName;

    // Null when the file is missing or unreadable (logged).
    static std::optional<std::string> GetAdSubmodulePath();
    // Reads the file (or starts a new record), sets the path and writes it back.
    static bool SaveAdSubmodulePath(const std::string& path);
    static std::string FilePath();

    void Map(engine::JsonMapper& m);
};

// Small text helpers of the configuration code.
struct Utils {
    // The first character in upper case; "" stays "".
    static std::string Capitialize(std::string s);
};

}  // namespace VumoGames::Config
