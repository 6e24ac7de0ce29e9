#pragma once
// How long until the next red-packet rain; closes itself once the wait is over (or when there
// is no rain timer to wait on).
#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/ui/RedRainCountWindowCtrl.h"
#include "framework/ui/FEvent.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class RedRainCountWindow
    : public vumo::uiframework::Window<RedRainCountWindow, RedRainCountWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;
    void Refresh(const CountData& timer);

private:
    vumo::uiframework::FEventConnection countChange_;
};

}  // namespace vumo::cashRedPacket
