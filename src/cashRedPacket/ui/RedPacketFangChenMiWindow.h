#pragma once
// The play-time notice: the player has played long enough today to earn no more rewards.
#include "cashRedPacket/ui/RedPacketFangChenMiWindowCtrl.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class RedPacketFangChenMiWindow
    : public vumo::uiframework::Window<RedPacketFangChenMiWindow, RedPacketFangChenMiWindowCtrl> {
public:
    static constexpr const char* kDesc =
        "\u3000\u3000您今天的游戏时长已经很长了，根据健康系统规则您今日将无法获得奖励，请明日再来!";
    void OnLoadSuccess() override;
};

}  // namespace vumo::cashRedPacket
