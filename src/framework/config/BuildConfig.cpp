/*
 * Reads and rewrites a small JSON record stored next to the app's persistent data directory.
 * Reading and saving both go through ReadFile, which turns a missing or unparsable file into an
 * empty optional. The getter passes that absence on, while the setter starts from a blank record.
 */
#include "framework/config/BuildConfig.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/resources/Application.h"

namespace VumoGames::Config {

namespace fs = std::filesystem;

using engine::Str;

namespace {

std::optional<BuildConfig> ReadFile(bool logMissing) {
    std::ifstream in(BuildConfig::FilePath(), std::ios::binary);
    if (!in) {
        if (logMissing) engine::Log::Warning(Str("No build config at ", BuildConfig::FilePath()));
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    BuildConfig config;
    if (!engine::Json::Read(text.str(), config)) return std::nullopt;
    return config;
}

}  // namespace

void BuildConfig::Map(engine::JsonMapper& m) {
    m("adSubModulePath", adSubModulePath);
    m("buildFileName", buildFileName);
}

std::string BuildConfig::FilePath() {
    fs::path data = engine::Application::persistentDataPath();
    // With "/data/app/files/" the first parent_path only drops the slash. Without this step the
    // record would land inside the data directory instead of in "/data/app".
    if (!data.has_filename()) data = data.parent_path();  // a trailing '/'
    return (data.parent_path() / "ZKTNBuildConfig.txt").string();
}

std::optional<std::string> BuildConfig::GetAdSubmodulePath() {
    auto config = ReadFile(true);
    if (!config) return std::nullopt;
    return config->adSubModulePath;
}

bool BuildConfig::SaveAdSubmodulePath(const std::string& path) {
    // The whole file is rewritten below, so the old record is read first to keep buildFileName.
    BuildConfig config = ReadFile(false).value_or(BuildConfig{});
    config.adSubModulePath = path;
    std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
    out << engine::Json::Write(config);
    if (!out) {
        engine::Log::Error(Str("Can't write the build config ", FilePath()));
        return false;
    }
    return true;
}

std::string Utils::Capitialize(std::string s) {
    // toupper is undefined for negative values, which a plain char can hold, hence the cast.
    if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace VumoGames::Config
