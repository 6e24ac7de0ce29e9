#pragma once
// Strategy "B": tells the player how many more songs stand between them and a withdrawal.
#include "framework/ui/WindowBase.h"

namespace vumo::cashRedPacket {

class Red2GoalTipWindow : public vumo::uiframework::WindowBase {
public:
    static constexpr const char* kCanCashText = "可以去 提现了哦!";

    Red2GoalTipWindow() = default;

    void OnLoadSuccess() override;
    void OnClose() override;
};

}  // namespace vumo::cashRedPacket
