#pragma once
// A short confirmation after a doubled (or another video) reward; it closes itself after 2 s
// of real time.
#include "framework/ui/WindowBase.h"

namespace vumo::cashRedPacket {

class Red2GetADRewardWindow : public vumo::uiframework::WindowBase {
public:
    static constexpr float kShowSeconds = 2;
    static constexpr const char* kTipsThreeTimes = "<size=46>获得3倍奖励</size>";
    static constexpr const char* kTipsThanks = "<size=32>看视频辛苦啦</size>";

    explicit Red2GetADRewardWindow(Param param);

    void OnLoadSuccess() override;

protected:
    void OnCreated() override;
};

}  // namespace vumo::cashRedPacket
