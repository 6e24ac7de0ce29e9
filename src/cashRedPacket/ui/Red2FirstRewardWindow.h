#pragma once
// A message with one confirm button, for the first level reward and the guide towards the
// first withdrawal. Confirming closes it and runs its action, or tells the game to go on.
#include <functional>

#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/ui/Red2FirstRewardWindowCtrl.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red2FirstRewardWindow
    : public vumo::uiframework::Window<Red2FirstRewardWindow, Red2FirstRewardWindowCtrl,
                                       Red2TipsWindowParameterBase> {
public:
    void OnLoadSuccess() override;
    void Confirm();

protected:
    void OnCreated() override;

private:
    std::function<void()> closeAction_;
};

}  // namespace vumo::cashRedPacket
