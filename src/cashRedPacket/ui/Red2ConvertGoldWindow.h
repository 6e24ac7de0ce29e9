#pragma once
// Turns all of the player's gold into cash in one request: what it is worth and costs, and the
// button that converts (one request at a time).
#include "cashRedPacket/ui/Red2ConvertGoldWindowCtrl.h"
#include "framework/ui/FEvent.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red2ConvertGoldWindow
    : public vumo::uiframework::Window<Red2ConvertGoldWindow, Red2ConvertGoldWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

    void Refresh();
    void Convert();
    bool isRequest = false;

private:
    vumo::uiframework::FEventConnection goldChange_;
};

}  // namespace vumo::cashRedPacket
