#pragma once
// A headless engine on the manual clock with tweens, the UI and the game-side window manager
// under a root canvas, reading layouts from a private overlay that tests write into.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIService.h"
#include "framework/gameui/GameUiFrameworkComponents.h"
#include "framework/gameui/UIManager.h"
#include "support/LogCapture.h"

namespace gameui {

inline std::filesystem::path OverlayRoot() {
    static std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("songquiz-gameui-" + std::to_string(::getpid()));
    return root;
}

// Writes a layout into the overlay ("Prefabs/UI/Window/TipsWindow").
inline void WriteLayout(const std::string& path, const std::string& json) {
    auto file = OverlayRoot() / "overlay" / (path + ".layout");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
    engine::Layout::ClearCache();
}

class GameUiTest : public ::testing::Test {
protected:
    GameUiTest() {
        engine::InstallResources({.assetsDir = std::string(SONGQUIZ_SOURCE_DIR) + "/assets",
                                  .overlayDir = (OverlayRoot() / "overlay").string(),
                                  .dataDir = (OverlayRoot() / "data").string()});
        engine::Layout::ClearCache();
        engine::InstallTweens(engine);
        RegisterGameUiFrameworkComponents();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* holder = engine::GameObject::Create("UIManager", canvas);
        holder->transform().Stretch();
        manager = holder->AddComponent<UIManager>();
        manager->Init();
    }
    ~GameUiTest() override {
        engine::Layout::ClearCache();
        engine::InstallResources({});
    }
    void Step(float seconds, float dt = 1.f / 60) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) engine.Step(dt);
    }

    engine::Engine engine{{.manualClock = true}};
    engine::UIService& ui = engine::InstallUi(engine);
    engine::GameObject* canvas = nullptr;
    UIManager* manager = nullptr;
};

}  // namespace gameui
