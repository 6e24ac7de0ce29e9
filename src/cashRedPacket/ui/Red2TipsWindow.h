#pragma once
// The generic message window of the red-packet screens: a message, a confirm button that runs
// the close action, and a close button that dismisses without it.
#include <functional>

#include "framework/ui/WindowBase.h"

namespace vumo::cashRedPacket {

class Red2TipsWindow : public vumo::uiframework::WindowBase {
public:
    explicit Red2TipsWindow(Param param);

    void OnLoadSuccess() override;
    void OnClose() override;

protected:
    void OnCreated() override;

private:
    std::function<void()> closeAction_;
};

}  // namespace vumo::cashRedPacket
