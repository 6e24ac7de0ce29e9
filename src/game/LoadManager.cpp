/*
 * Shows the loading captions and a moving bar, then holds the player at a gate until the game can
 * start. ShowLoadType starts FakeProgress, which ends in HideHandler after ten seconds;
 * HideLoadType can get there sooner. HideHandler swaps the fake progress for SyncStartGame, which
 * polls GateOpen, calls the gate's startGame and deactivates the loading object.
 */
#include "game/LoadManager.h"

#include <cmath>

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameplayConstants.h"

using GameBrisko::Game::Common::GameplayConstants;

void LoadManager::Reflect(engine::FieldVisitor& v) {
    v.Field("gameStartLoadText", gameStartLoadText);
    v.Field("gameStartLoad", gameStartLoad);
    v.Field("caption", caption);
}

std::string LoadManager::Percent(float fraction) {
    // "#.##": at most two decimals, no trailing zeros, no leading zero.
    const long hundredths = std::lround(double(fraction) * 10000);
    const long whole = hundredths / 100, rest = hundredths % 100;
    std::string text = whole > 0 ? std::to_string(whole) : std::string();
    // Hundredths below ten need a leading zero: 0.1205 becomes 1205, so whole is 12, rest is 5 and
    // the text is "12.05%". A rest of 50 is shortened to ".5".
    if (rest > 0) {
        text += rest % 10 == 0 ? engine::Str(".", rest / 10)
                               : engine::Str(rest < 10 ? ".0" : ".", rest);
    }
    return text + "%";
}

// With a separate caption label the text holds the percentage alone; otherwise both share one
// text.
void LoadManager::ShowProgress(float fraction) {
    const std::string percent = Percent(fraction);
    if (auto* text = gameStartLoadText.Get())
        text->text = caption ? percent : engine::Str(caption_, " ", percent);
    if (auto* bar = gameStartLoad.Get()) bar->SetValue(fraction);
}

void LoadManager::ShowLoadType(LoadingType type) {
    curType = type;
    switch (type) {
        case LoadingType::SongLoad:
            caption_ = "音乐资源准备中";
            engine::Log::Info("Loading Type= SongLoad");
            break;
        case LoadingType::NetworkLoad:
            caption_ = "资源准备中";
            engine::Log::Info("Loading Type= NetworkLoad");
            break;
        case LoadingType::ConfigLoad:
            caption_ = "资源准备中";
            engine::Log::Info("Loading Type= ConfigLoad");
            break;
    }
    if (auto* text = caption.Get()) text->text = caption_;
    // The caption is set even on an inactive object, but a routine is started only on an active
    // one.
    if (!gameObject().activeInHierarchy()) return;
    SyncLoad = StartRoutine(FakeProgress(), "LoadManager.FakeProgress");
}

void LoadManager::HideLoadType(LoadingType type) {
    // On an inactive object the flags below stay as they are, too.
    if (!gameObject().activeInHierarchy()) return;
    curType = type;
    switch (type) {
        case LoadingType::SongLoad:
            GameplayConstants::isSongLoad = true;
            HideHandler();
            break;
        case LoadingType::NetworkLoad:
            GameplayConstants::isNetworkLoad = true;
            break;
        case LoadingType::ConfigLoad:
            GameplayConstants::isConfigLoad = true;
            // In release mode the finished configuration is merely recorded; the song step or the
            // fake progress's end leads to the gate.
            if (!GameplayConstants::Release) HideHandler();
            break;
    }
}

void LoadManager::HideHandler() {
    // FakeProgress also calls this from inside itself and returns straight afterwards, so stopping
    // it here cuts off no remaining work.
    if (SyncLoad) StopRoutine(SyncLoad);
    SyncLoad = {};
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(SyncStartGame(), "LoadManager.SyncStartGame");
}

void LoadManager::ShowLoadProgress(float value) {
    if (auto* bar = gameStartLoad.Get()) bar->SetValue(bar->value + value);
}

void LoadManager::Loading(bool show, LoadingType type) {
    if (LoadManager* load = Instance()) show ? load->ShowLoadType(type) : load->HideLoadType(type);
}

void LoadManager::AddProgress(float value) {
    if (LoadManager* load = Instance()) load->ShowLoadProgress(value);
}

engine::Routine LoadManager::FakeProgress() {
    float timer = 0;
    while (true) {
        // timer is a fraction of the ten seconds: a frame of 0.02 seconds adds 0.002, shown as
        // "0.2%".
        timer += engine::Time::deltaTime() / FakeProgressSeconds;
        if (timer >= 1) {
            timer = 0;
            ShowProgress(timer);
            // The gate starts even when the awaited load never reports.
            HideHandler();
            co_return;
        }
        ShowProgress(timer);
        co_await engine::NextFrame{};
    }
}

LoadManager::Gate& LoadManager::gate() {
    // Built on first use and shared by the whole program, so the callbacks can be set before a
    // loading screen exists.
    static Gate gate;
    return gate;
}

// Release mode needs a set callback that answers true, an existing red-packet manager and its
// successful login; a missing one keeps the gate shut.
bool LoadManager::GateOpen() {
    if (!GameplayConstants::Release) return true;
    auto* redPacket = vumo::cashRedPacket::GlobalRedPacketManager::Instance();
    const bool canEnter = gate().canEnterGame && gate().canEnterGame();
    return canEnter && redPacket && redPacket->isLoginSuccess;
}

engine::Routine LoadManager::SyncStartGame() {
    co_await engine::WaitSeconds{0.1f};
    // Starting at the full interval makes the first pass check the gate at once; later checks come
    // about every half second.
    float timer = 0, sinceCheck = GateInterval;
    while (true) {
        if (sinceCheck >= GateInterval) {
            sinceCheck = 0;
            if (GateOpen()) break;
        }
        const float dt = engine::Time::deltaTime();
        sinceCheck += dt;
        timer += dt;
        // The bar refills once a second while waiting, so here it shows activity and not real
        // progress.
        if (timer >= 1) timer = 0;
        ShowProgress(timer);
        co_await engine::NextFrame{};
    }
    // Has to come before the deactivation, which ends this routine.
    if (gate().startGame) gate().startGame();
    // Deactivating the loading object ends every routine of this component, this one included.
    gameObject().SetActive(false);
}
