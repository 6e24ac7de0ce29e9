#pragma once
// The loading screen of "MainScene": a caption, a percentage and a bar that fills while the
// configuration, the first song list and its clip arrive, and the gate that opens the first
// song level once the level's data is at hand and the red-packet login has succeeded.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/runtime/SingletonBehaviour.h"
#include "game/LoadingType.h"

class LoadManager : public SingletonBehaviour<LoadManager> {
public:
    static constexpr float FakeProgressSeconds = 10;
    static constexpr float GateInterval = 0.5f;

    engine::Ref<engine::Text> gameStartLoadText;  // caption and percentage
    engine::Ref<engine::Slider> gameStartLoad;    // from 0 to 1
    engine::OptionalRef<engine::Text> caption;    // a separate caption label
    LoadingType curType = LoadingType::ConfigLoad;
    engine::RoutineHandle SyncLoad;  // the newest fake-progress routine

    void ShowLoadType(LoadingType type);
    void HideLoadType(LoadingType type);
    void HideHandler();
    void ShowLoadProgress(float value);

    // Shows or hides the step `type` on the loading screen (made when the scene has none).
    static void Loading(bool show, LoadingType type);
    // Adds `value` to the loading screen's bar.
    static void AddProgress(float value);

    // The percentage as "#.##" followed by "%" ("12.5%", "100%", "%" for 0).
    static std::string Percent(float fraction);
    // The gate: in debug mode at once, in release mode with the level's data and the login.
    static bool GateOpen();
    // The scene flow above the loading screen, set by the song game's setup: whether the
    // current level can be entered (ScenesManager.CanEnterGame), and what the open gate starts
    // (MainScene.StartFillGameHandler). Unset: never enterable, nothing started.
    struct Gate {
        std::function<bool()> canEnterGame;
        std::function<void()> startGame;
    };
    static Gate& gate();

    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Routine FakeProgress();
    engine::Routine SyncStartGame();
    void ShowProgress(float fraction);
    std::string caption_;
};
