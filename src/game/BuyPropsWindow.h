#pragma once
// The hint shop (game window 5): `num` hints for a rewarded video or for TipsPropsCost gold.
#include "engine/core/Handle.h"
#include "framework/gameui/GameWindow.h"
#include "game/BuyBoosterButton.h"
#include "game/BuyPropsWindowCtrl.h"

class BuyPropsWindow : public vumo::uiframework::Window<BuyPropsWindow, BuyPropsWindowCtrl> {
public:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnVideoButton();
    void OnGoldButton();

private:
    void AddHints();
    engine::Handle<BuyBoosterButton> booster_;
};
