#pragma once
// Shared set-up of the net tests: a headless engine on the manual clock with web requests, the
// application settings from a test overlay (package id, signing key, WeChat app id) and the
// stored player id.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/web/WebService.h"
#include "net/GCHandler.h"
#include "net/NetworkManager.h"
#include "support/LogCapture.h"

namespace nettest {

inline constexpr const char* kSignKey = "test-sign-key";
inline constexpr const char* kPackage = "com.vumo.songquiz.test";
inline constexpr const char* kWeChatAppId = "wx-test-app";
inline constexpr int64_t kPlayerId = 7;

// Once per process: the overlay holding Configs/AppConfig and a private data directory.
inline void InstallTestResources() {
    static bool done = [] {
        namespace fs = std::filesystem;
        fs::path root = fs::temp_directory_path() / ("songquiz-net-" + std::to_string(::getpid()));
        fs::create_directories(root / "overlay/Configs");
        std::ofstream(root / "overlay/Configs/AppConfig.json")
            << R"({"applicationID":")" << kPackage << R"(","vumoMd5Key":")" << kSignKey
            << R"(","wxAppId":")" << kWeChatAppId << R"("})";
        engine::InstallResources({.assetsDir = std::string(SONGQUIZ_SOURCE_DIR) + "/assets",
                                  .overlayDir = (root / "overlay").string(),
                                  .dataDir = (root / "data").string()});
        return true;
    }();
    (void)done;
}


class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        InstallTestResources();
        engine::InstallWeb(engine);
        engine::PlayerPrefs::SetString("PlayerId", std::to_string(kPlayerId));
    }
    // The engine goes first, so fakes declared in the fixtures see their connections close.
    void TearDown() override { engineHolder.reset(); }
    ~EngineTest() override {
        ZKFramework::NetworkManager::Reset();
        GameNet::GCHandler::Clear();
    }

    // Steps frames (with real time passing for the sockets) until `done` or the limit.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(3)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine.Step(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::unique_ptr<engine::Engine> engineHolder =
        std::make_unique<engine::Engine>(engine::EngineOptions{.manualClock = true});
    engine::Engine& engine = *engineHolder;
};

}  // namespace nettest
