/*
 * Lists the fuzz targets by name and does the one-time setup that entries rely on before they
 * build engine objects. A lookup scans the list in order and gives null for an unknown name. The
 * setup leaves its engine alive until the process exits.
 */
#include "FuzzTargets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "setup/GameSetup.h"

namespace fuzz {

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets{
        {"replies", Replies},       {"remote_config", RemoteConfig},
        {"layout", Layouts},        {"template_table", TemplateTables},
        {"lang", LangTables},       {"rich_text", RichText},
        {"format", FormatPatterns}, {"audio_clip", AudioClips},
        {"image", Images},          {"embedded_json", EmbeddedJson},
    };
    return targets;
}

const Target* FindTarget(std::string_view name) {
    for (const Target& t : Targets())
        if (t.name == name) return &t;
    return nullptr;
}

void Prepare() {
    // Entries call this for each input, so the flag makes every call after the first return at
    // once.
    static bool done = false;
    if (done) return;
    done = true;
    // Must precede building the engine, because SDL reads these variables when its subsystems
    // start; the 1 overrides values already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Errors are the expected answer to most inputs; printing them would only slow the run.
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    // The process id gives parallel runs separate data directories.
    auto data =
        std::filesystem::temp_directory_path() / ("songquiz-fuzz-" + std::to_string(::getpid()));
    engine::InstallResources(
        {.assetsDir = std::string(SONGQUIZ_SOURCE_DIR) + "/assets", .dataDir = data.string()});
    // Kept for the process: the targets build objects on it.
    static auto engine =
        std::make_unique<engine::Engine>(engine::EngineOptions{.manualClock = true});
    songquiz::RegisterAllComponents();
}

}  // namespace fuzz
