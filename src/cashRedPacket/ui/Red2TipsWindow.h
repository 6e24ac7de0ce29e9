#pragma once
// The generic message window of the red-packet screens: a message, a confirm button that runs
// the close action, and a close button that dismisses without it.
#include <functional>

#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/ui/Red2TipsWindowCtrl.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red2TipsWindow : public vumo::uiframework::Window<Red2TipsWindow, Red2TipsWindowCtrl,
                                                        Red2TipsWindowParameterBase> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

protected:
    void OnCreated() override;

private:
    std::function<void()> closeAction_;
};

}  // namespace vumo::cashRedPacket
