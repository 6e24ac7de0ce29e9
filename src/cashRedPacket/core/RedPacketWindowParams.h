#pragma once
// The records the red-packet module opens its windows with. Plain aggregates: write them with
// designated initializers, a field left out keeps its default (every field has an initializer,
// "{}" at least, so leaving one out is not a warning). The core opens windows by name
// (framework/ui/Windows.h); each window declares the record it takes, and a window opened with
// another record is refused.
#include <functional>
#include <string>

#include "cashRedPacket/core/RedPacketEnums.h"

namespace vumo::cashRedPacket {

// Red2TipsWindow and Red2FirstRewardWindow: a message, the confirm-button text ("" keeps the
// layout's text) and what confirming runs.
struct Red2TipsWindowParameterBase {
    std::string desc{};  // rich text: escape outside text before putting it here
    std::string btnDesc{};
    std::function<void()> closeAction{};
};

// The cash reward pop-up of strategies "B" and "D": the reward (yuan, or a gold count when
// bonusType is 1), welfare points won beside it, what it was for and what closing runs.
struct Red2GetCashRewardParams {
    double money = 0;
    double fuLiReward = 0;
    int bonusType = 0;  // 1 gold, anything else cash
    DoubleRewardType RewardType = DoubleRewardType::None;
    std::function<void()> closeAction{};
};

// The confirmation after a doubled (or other video) reward; bounusType 1 is gold, else a red
// packet.
struct Red2GetADRewardWindowParameter {
    int bounusType = 0;
    std::string contentDesc{};
    std::string confirmDesc{};
    std::function<void()> confirmAction{};
};

// The reward pop-up of strategy "C".
struct Red3GetRedPacketRewardParams {
    double money = 0;
    int bonusType = 0;
    double extraMoney = 0;
    bool isShowNative = false;
    DoubleRewardType RewardType = DoubleRewardType::None;
    std::function<void()> closeAction{};
};

// The strategy-"D" lucky packet, which sends the level's pass itself.
struct Red4LuckPacketParams {
    int maxPassId = 0;
    int playerLevel = 0;
    std::function<void()> closeAction{};
    std::function<void()> msgFailAction{};
};

// A sliding notice of the strategy-"C" screen ("Get88Chance", "Get100Chance").
struct Red3ImageTipParams {
    std::string tipType{};
};

// The cash lottery opened from the withdraw window's offer (1) or elsewhere.
struct Red2ChanceLotteryParams {
    int type = 0;
};

}  // namespace vumo::cashRedPacket
