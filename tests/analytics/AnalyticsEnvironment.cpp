// Settings of our own for the whole binary: the application settings are read once per run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"

namespace {

// The folder is made before the first test and removed after the last.
class SettingsEnvironment : public ::testing::Environment {
public:
    // The process id keeps two runs at the same time from sharing one folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("songquiz-analytics-" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::create_directories(dir / "overlay/Configs");
        // The unnamed stream closes at the end of this statement, so the whole JSON is on disk
        // before the resources are installed.
        std::ofstream(dir / "overlay/Configs/AppConfig.json") << R"({
            "applicationID": "com.songquiz.test",
            "channelID": "test-channel",
            "localizedConfigs": [{"lang": "cn", "analyticsAppKey": "ak"}],
            "thinkingdataKey": "td-key", "thinkingdataAppcode": "code", "thinkingdataUrl": "https://td.invalid",
            "thinkingdatEvent": ["LevelPass", "td_level_pass", "APP_Active", "td_active"],
            "trackingIOManualInit": true, "trackingIOKey": "io-key"
        })";
        engine::InstallResources({.assetsDir = std::string(SONGQUIZ_SOURCE_DIR) + "/assets",
                                  .overlayDir = (dir / "overlay").string(),
                                  .dataDir = (dir / "data").string()});
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// googletest owns the object and deletes it. Registering from a global's initialiser gets it in
// before the tests run.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SettingsEnvironment);

}  // namespace
