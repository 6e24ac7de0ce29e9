/*
 * Runs one fresh start of the game inside the test process and moves it on frame by frame. Open
 * clears the state left by an earlier run, builds the runtime and loads the first scene;
 * everything after that works on this runtime, so Open has to come first. Time passes only through
 * Step, which the frame, wait and tap helpers call, so nothing in the game happens between calls.
 */
#include "app/GameRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/core/Random.h"
#include "engine/json/JsonMapper.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIService.h"
#include "framework/config/AppConfig.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "game/GameplayConstants.h"
#include "setup/GameSetup.h"

namespace gametest {

void GameRun::Open(const std::string& dataDir, const std::string& overlayDir) {
    // Each run draws the same rivals, bubbles and server picks.
    engine::Random::Seed(1);
    GameBrisko::Game::Common::GameplayConstants::Reset();
    VumoGames::Config::ConfigManager<VumoGames::Config::GameConfig>::ResetInstance();
    VumoGames::Config::GameConfigHelper::Reset();
    vumo::cashRedPacket::RedPacketGlobalConfig::Reset();
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.headless = !windowed,
                                                                       .manualClock = true,
                                                                       .dataDir = dataDir,
                                                                       .overlayDir = overlayDir,
                                                                       .assetsDir = {}});
    // Needs the runtime built above, since the settings are read through its resources. The
    // components are registered next, before a scene that uses them is loaded.
    ReloadAppConfig();
    songquiz::RegisterAllComponents();
    runtime->engine().Scenes().LoadScene(songquiz::RegisterScenes(*runtime));
    Frames(2);
}

void GameRun::ReloadAppConfig() {
    // A process reads its application settings once; each run here is a fresh start, with the
    // overlay of its own.
    using VumoGames::Config::AppConfig;
    AppConfig* app = AppConfig::Instance();
    auto text = engine::Resources::LoadText("Configs/AppConfig");
    if (!app || !text) return;
    AppConfig fresh;
    // Read into a separate object, so text that cannot be parsed leaves the current settings as
    // they were.
    if (!engine::Json::Read(*text, fresh)) return;
    fresh.init();
    *app = std::move(fresh);
}

void GameRun::Close() {
    runtime.reset();
}

void GameRun::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) runtime->Step(dt);
}

bool GameRun::Until(const std::function<bool()>& done, float maxSeconds, float dt) {
    // The condition is tested before each step and once more after the last, so a zero limit still
    // tests it once without moving the game.
    for (float t = 0; t < maxSeconds; t += dt) {
        if (done()) return true;
        runtime->Step(dt);
    }
    return done();
}

bool GameRun::UntilServed(const std::function<bool()>& done, float maxSeconds, int pauseMs) {
    // The limit counts game time at 1/60 s a frame. With the pauses, 60 frames at 3 ms take at
    // least 0.18 s of real time.
    for (float t = 0; t < maxSeconds; t += 1.f / 60) {
        if (done()) return true;
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    return done();
}

bool GameRun::Tap(const std::string& path) {
    bool ok = runtime->ui().Tap(path);
    // The frames run even when the tap missed, so a failed tap moves the game on too.
    Frames(2);
    return ok;
}

engine::GameObject* GameRun::Find(const std::string& path) {
    return engine::GameObject::Find(path);
}

std::string GameRun::TextOf(const std::string& path) {
    engine::GameObject* go = Find(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    // The path in the placeholder shows in a failed comparison which object was missing.
    return text ? text->text : std::string("<none: ") + path + ">";
}

bool GameRun::Active(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

bool GameRun::EnterMainScene() {
    // A player who agreed before finds the consent ticked.
    engine::GameObject* consent = Find("Home(Clone)/Consent/Toggle");
    auto* toggle = consent ? consent->GetComponent<engine::Toggle>() : nullptr;
    // A tap on a ticked box would take the consent back, so it is tapped only when it is not
    // ticked.
    if (!(toggle && toggle->isOn) && !Tap("Home(Clone)/Consent/Toggle")) return false;
    if (!Tap("Home(Clone)/Play")) return false;
    return Until([] { return Find("MainScene(Clone)/Home") != nullptr; }, 5);
}

}  // namespace gametest
