#pragma once
// The fail window: after a first wrong answer it offers a revive (a rewarded video, then the
// same level again) and releases the skip link after a two-second count; otherwise its main
// button moves straight on. Skipping asks the game server for the next level in server mode.
#include "engine/core/Routine.h"
#include "framework/gameui/GameWindow.h"
#include "game/GameFailWindowCtrl.h"

namespace GameNet {
struct GCData_Next_Pass;
}

class GameFailWindow : public vumo::uiframework::Window<GameFailWindow, GameFailWindowCtrl> {
public:
    bool isSecondTime = false;
    bool canNext = false;

    ~GameFailWindow() override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void BackToLife();
    void Next();
    void OnNextPass(const GameNet::GCData_Next_Pass& reply);

private:
    engine::Routine CountDown();
    void NextLevelStep();
    engine::RoutineHandle countdown_;
};
