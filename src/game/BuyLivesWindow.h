#pragma once
// The lives shop (game window 4): a full refill for a rewarded video or for livesRefillCost gold.
#include "framework/gameui/GameWindow.h"
#include "game/BuyLivesWindowCtrl.h"
#include "game/LivesSystem.h"

class BuyLivesWindow : public vumo::uiframework::Window<BuyLivesWindow, BuyLivesWindowCtrl> {
public:
    ~BuyLivesWindow() override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnVideoButton();
    void OnGoldButton();

private:
    void ShowLives();
    engine::Handle<LivesSystem> lives_;
    LivesSystem::Subscription subscription_;
};
