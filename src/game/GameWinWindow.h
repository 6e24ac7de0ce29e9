#pragma once
// The win window of the offline mode: pays the level reward, advances the level counter and
// drops its panel in from above; Next starts the next level (after the level-end ad pacing).
#include <memory>

#include "engine/tween/Tween.h"
#include "framework/gameui/GameWindow.h"
#include "game/GameWinWindowCtrl.h"
#include "game/GameWinWindowData.h"

class GameWinWindow
    : public vumo::uiframework::Window<GameWinWindow, GameWinWindowCtrl, GameWinWindowData> {
public:
    int goldReward = 0;

    void OnInit() override;
    // Shown without a record, the window runs the same with an empty one.
    void OnShow() override;
    void OnHide() override;
    void OnNext();

private:
    void PlayEntry();
    engine::Vec2 contentHome_;
    engine::TweenRef entry_;
};
