#pragma once
// A short confirmation after a doubled (or another video) reward; it closes itself after 2 s
// of real time.
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/ui/Red2GetADRewardWindowCtrl.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red2GetADRewardWindow
    : public vumo::uiframework::Window<Red2GetADRewardWindow, Red2GetADRewardWindowCtrl,
                                       Red2GetADRewardWindowParameter> {
public:
    static constexpr float kShowSeconds = 2;
    static constexpr const char* kTipsThreeTimes = "<size=46>获得3倍奖励</size>";
    static constexpr const char* kTipsThanks = "<size=32>看视频辛苦啦</size>";

    void OnLoadSuccess() override;

protected:
    void OnCreated() override;
};

}  // namespace vumo::cashRedPacket
