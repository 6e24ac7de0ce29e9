#pragma once
// Strategy "B": tells the player how many more songs stand between them and a withdrawal.
#include "cashRedPacket/ui/Red2GoalTipWindowCtrl.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red2GoalTipWindow
    : public vumo::uiframework::Window<Red2GoalTipWindow, Red2GoalTipWindowCtrl> {
public:
    static constexpr const char* kCanCashText = "可以去 提现了哦!";

    void OnLoadSuccess() override;
    void OnClose() override;
};

}  // namespace vumo::cashRedPacket
