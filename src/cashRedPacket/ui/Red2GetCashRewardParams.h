#pragma once
// What opens the cash reward pop-up of strategies "B" and "D": the reward (yuan, or a gold
// count when bonusType is 1), welfare points won beside it, what it was for and what closing
// runs.
#include <functional>
#include <string_view>

#include "cashRedPacket/core/RedPacketEnums.h"
#include "framework/ui/UIOpenWindowParameterBase.h"

namespace vumo::cashRedPacket {

// The enumeration's name ("GamePass"), which names the double-reward video placement.
std::string_view DoubleRewardTypeName(DoubleRewardType type);

class Red2GetCashRewardParams : public vumo::uiframework::UIOpenWindowParameterBase {
public:
    Red2GetCashRewardParams(double money, int bonusType, DoubleRewardType doubleRewardType,
                            std::function<void()> closeAction)
        : money(money),
          bonusType(bonusType),
          RewardType(doubleRewardType),
          closeAction(std::move(closeAction)) {}
    Red2GetCashRewardParams(double money, int bonusType, double fuLiReward,
                            DoubleRewardType doubleRewardType, std::function<void()> closeAction)
        : money(money),
          fuLiReward(fuLiReward),
          bonusType(bonusType),
          RewardType(doubleRewardType),
          closeAction(std::move(closeAction)) {}

    double money = 0;
    double fuLiReward = 0;
    int bonusType = 0;  // 1 gold, anything else cash
    DoubleRewardType RewardType = DoubleRewardType::None;
    std::function<void()> closeAction;
};

}  // namespace vumo::cashRedPacket
