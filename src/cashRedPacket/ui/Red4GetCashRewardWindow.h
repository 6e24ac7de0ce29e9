#pragma once
// The strategy-"D" cash reward pop-up: the amount won and the balance, a "3倍领取" button that
// plays a rewarded video for the multiplied reward, a close that is refused for two seconds, and
// an interstitial after every n-th plain close (red4_ContinuousCloseShowCP; the count of plain
// closes survives restarts). Closing tells the game to go on after a level pass, flies the reward
// icons to the cash (or gold) bar and runs the close action.
#include <string_view>

#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCDoubleReward;

class Red4GetCashRewardWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> redMoneyText;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> closeDesc;
    engine::Ref<engine::Button> doubleBtn;
    engine::Ref<engine::Text> doubleDesc;
    engine::Ref<engine::Text> balanceText;
    engine::OptionalRef<engine::GameObject> guideHand;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red4GetCashRewardWindow
    : public vumo::uiframework::Window<Red4GetCashRewardWindow, Red4GetCashRewardWindowCtrl,
                                       Red2GetCashRewardParams> {
public:
    static constexpr int kCloseCountdownSeconds = 2;
    static constexpr std::string_view kCloseCountKey = "Red4GetCashRewardWindowContinuousCloseNum";
    static constexpr const char* kClosePlacement = "Red4GetCashRewardWindowClose";

    void OnLoadSuccess() override;
    void OnClose() override;
    // The close button: counts the plain close, shows the interstitial every n-th time, then
    // closes unless the countdown runs.
    void CountedClose();
    // Closes unless the countdown runs.
    void CloseWindow();
    // "3倍领取" plays the video; "点击领取" (no reward type) just closes.
    void OnDoubleClick();

    bool isStartCount = false;
    bool isHideBanner = false;
    // The video was watched and its doubling is on the wire: no second video meanwhile.
    bool isDoubling = false;

    static int ContinuousCloseNum();
    static void SetContinuousCloseNum(int count);

protected:
    void OnCreated() override;

private:
    static engine::Routine CloseCountdown(engine::Handle<Red4GetCashRewardWindow> window);
    static void ReceiveDoubleReward(engine::Handle<Red4GetCashRewardWindow> window,
                                    double windowMoney, const GCDoubleReward& reply);
    void ForceClose();
};

}  // namespace vumo::cashRedPacket
