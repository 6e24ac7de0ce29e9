#pragma once
// The bubble's reward window: lives or gold, taken once on close or twice over after a video.
#include "framework/gameui/GameWindow.h"
#include "game/AdBubbleWindowCtrl.h"
#include "game/AdBubbleWindowData.h"

class AdBubbleWindow
    : public vumo::uiframework::Window<AdBubbleWindow, AdBubbleWindowCtrl, AdBubbleWindowData> {
public:
    int reward = 0;
    AdBubbleType type = AdBubbleType::lives;

    void OnInit() override;
    // Only a show with a record sets the reward up.
    void OnShow() override;
    void OnHide() override;
    void CloseHandler();
    void AdBtnHandler();
    void Reward(AdBubbleType type, int multiple, int reward);
    void WindowClose();

private:
    bool granted_ = false;  // one grant per showing
};
