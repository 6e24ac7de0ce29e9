#pragma once
// A headless engine on the manual clock with tweens, the UI, web requests and the game-side
// window manager under a root canvas; the song-mode layouts come from the assets, test-only
// layouts from a private overlay. Game-wide constants start fresh in every test; the song
// game's own components the windows talk to (start-up, scene switch, quiz screen) are made on
// demand.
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
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/gameui/GameUiFrameworkComponents.h"
#include "framework/gameui/UIManager.h"
#include "framework/ui/Toast.h"
#include "game/EventLog.h"
#include "game/GameWindowComponents.h"
#include "game/GameplayConstants.h"
#include "game/GuessSongScene.h"
#include "game/Main.h"
#include "game/ScenesManager.h"
#include "game/SongLevelData.h"
#include "game/SongManager.h"
#include "game/StartUp.h"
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
        Constants::Reset();
        VumoGames::Config::ConfigManager<VumoGames::Config::GameConfig>::ResetInstance();
        VumoGames::Config::GameConfigHelper::Reset();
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
    // The start-up component, the scene switch and the quiz screen with its level controller;
    // the quiz screen is shown unless `quizShown` is false (then it wakes when it opens).
    struct Quiz {
        Main* main = nullptr;
        ScenesManager* scenes = nullptr;
        engine::GameObject* screen = nullptr;
        SongManager* songs = nullptr;
        // How many levels the quiz has counted on (Main.NextLevel).
        int nextLevels = 0;
    };
    Quiz& MakeQuiz(bool quizShown = true) {
        quiz.main = gamefakes::MakeMain();
        quiz.main->Subscribe([this] { ++quiz.nextLevels; });
        engine::GameObject* switcher = engine::GameObject::Create("ScenesManager");
        quiz.screen = engine::GameObject::Create("Quiz", switcher);
        quiz.screen->SetActive(quizShown);
        quiz.screen->AddComponent<GuessSongScene>();
        quiz.songs = quiz.screen->AddComponent<SongManager>();
        quiz.scenes = switcher->AddComponent<ScenesManager>();
        quiz.scenes->guessSongScene.Bind(quiz.screen);
        engine.Step(1.f / 60);  // its first frame sets the window manager up, as the game's does
        return quiz;
    }
    // Level data of `level` held by the quiz, so it can be entered.
    void HoldLevel(int level) {
        auto data = std::make_shared<SongLevelData>();
        data->passID = level;
        quiz.songs->curLevelData = data;
    }
    // Levels the quiz started (server mode), by level.
    int LevelLoads(int level) const {
        return events.Count("Level", "levelId", std::to_string(level));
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
    gamefakes::EventLog events;
    Quiz quiz;
};

}  // namespace songwindows
