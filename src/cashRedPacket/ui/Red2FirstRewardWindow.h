#pragma once
// A message with one confirm button, for the first level reward and the guide towards the
// first withdrawal. Confirming closes it and runs its action, or tells the game to go on.
#include <functional>

#include "framework/ui/WindowBase.h"

namespace vumo::cashRedPacket {

class Red2FirstRewardWindow : public vumo::uiframework::WindowBase {
public:
    explicit Red2FirstRewardWindow(Param param);

    void OnLoadSuccess() override;
    void Confirm();

protected:
    void OnCreated() override;

private:
    std::function<void()> closeAction_;
};

}  // namespace vumo::cashRedPacket
