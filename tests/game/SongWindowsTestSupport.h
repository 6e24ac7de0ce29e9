#pragma once
// A headless engine on the manual clock with tweens, the UI, web requests and the game-side
// window manager under a root canvas; the song-mode layouts come from the assets, test-only
// layouts from a private overlay. Game-wide hooks and constants start fresh in every test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIService.h"
#include "engine/web/WebService.h"
#include "framework/GameUiFrameworkComponents.h"
#include "framework/UIManager.h"
#include "framework/ui/Toast.h"
#include "game/GameWindowComponents.h"
#include "game/GameplayConstants.h"
#include "game/SongModeHooks.h"
#include "net/GCHandler.h"
#include "net/NetworkManager.h"
#include "support/LogCapture.h"

namespace songwindows {

inline std::filesystem::path Root() {
    static std::filesystem::path root = std::filesystem::temp_directory_path() /
                                        ("songquiz-songwindows-" + std::to_string(::getpid()));
    return root;
}

inline void WriteOverlay(const std::string& path, const std::string& text) {
    auto file = Root() / "overlay" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    engine::Layout::ClearCache();
}

class SongWindowsTest : public ::testing::Test {
protected:
    using Constants = GameBrisko::Game::Common::GameplayConstants;

    SongWindowsTest() {
        engine::InstallResources({.assetsDir = std::string(SONGQUIZ_SOURCE_DIR) + "/assets",
                                  .overlayDir = (Root() / "overlay").string(),
                                  .dataDir = (Root() / "data").string()});
        engine::Layout::ClearCache();
        engine::PlayerPrefs::DeleteAll();
        Constants::Reset();
        SongModeHooks::Reset();
        vumo::uiframework::SetToastSink([this](const std::string& t) { toasts.push_back(t); });
        engine::InstallTweens(engine);
        engine::InstallWeb(engine);
        RegisterGameUiFrameworkComponents();
        RegisterGameWindowComponents();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* holder = engine::GameObject::Create("UIManager", canvas);
        holder->transform().Stretch();
        manager = holder->AddComponent<UIManager>();
        manager->Init();
    }
    void TearDown() override { engineHolder.reset(); }
    ~SongWindowsTest() override {
        ZKFramework::NetworkManager::Reset();
        GameNet::GCHandler::Clear();
        SongModeHooks::Reset();
        Constants::Reset();
        vumo::uiframework::SetToastSink(nullptr);
        engine::Layout::ClearCache();
        engine::InstallResources({});
    }

    void Step(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.f / 60) engine.Step(1.f / 60);
    }
    // Steps frames with real time passing for the sockets until `done` or the limit.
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
    template <class T>
    T* Show(WindowType type, std::shared_ptr<UIEventData> data = nullptr) {
        manager->ShowWindow(type, std::move(data));
        return manager->GetWindow<T>(type);
    }

    std::unique_ptr<engine::Engine> engineHolder =
        std::make_unique<engine::Engine>(engine::EngineOptions{.manualClock = true});
    engine::Engine& engine = *engineHolder;
    engine::UIService& ui = engine::InstallUi(engine);
    engine::GameObject* canvas = nullptr;
    UIManager* manager = nullptr;
    std::vector<std::string> toasts;
};

}  // namespace songwindows
