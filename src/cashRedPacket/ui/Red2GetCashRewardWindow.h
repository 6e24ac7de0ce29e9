#pragma once
// The pop-up after a red packet, gold or welfare points were won (strategy "B"): the close
// control appears after a three-second countdown, and a button offers a rewarded video that
// doubles the reward. A level pass without reward only offers to go on. Closing flies the
// reward icons to the top bars, tells the game to go on after a level pass and runs the close
// action, in that order.
#include <string_view>

#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/ui/Red2GetCashRewardWindowCtrl.h"
#include "engine/core/Routine.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCDoubleReward;

// The enumeration's name ("GamePass"), which names the double-reward video placement.
std::string_view DoubleRewardTypeName(DoubleRewardType type);

class Red2GetCashRewardWindow
    : public vumo::uiframework::Window<Red2GetCashRewardWindow, Red2GetCashRewardWindowCtrl,
                                       Red2GetCashRewardParams> {
public:
    static constexpr int kCloseCountdownSeconds = 3;
    static constexpr const char* kDoubleVideoTips = "观看视频即可获得翻倍奖励";
    static constexpr const char* kDoublePlacementPrefix = "DoubleReward";
    static constexpr const char* kNativePlacement = "GetCashRewardWindow";

    void OnLoadSuccess() override;
    void OnClose() override;
    // Does nothing while the close countdown runs.
    void CloseWindow();
    // The doubling offer; after a reward-less level pass it just closes.
    void OnAdRewardClick();

    bool isStartCount = false;
    bool isShowPassIcon = false;
    bool isHideBanner = false;

protected:
    void OnCreated() override;

private:
    static engine::Routine CloseCountdown(engine::Handle<Red2GetCashRewardWindow> window);
    static void ReceiveDoubleReward(engine::Handle<Red2GetCashRewardWindow> window,
                                    const GCDoubleReward& reply);
    void FillReward();
    void FinishDoubling(const GCDoubleReward& reply);
};

}  // namespace vumo::cashRedPacket
