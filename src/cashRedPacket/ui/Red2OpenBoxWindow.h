#pragma once
// The strategy-"B" box: each tap fills the bar by a random share, the bar drains by itself,
// and a bar filled over the top claims the box once (CGBubbleRed type 2).
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCBubbleRed;

class Red2OpenBoxWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Image> progressValue;  // filled bar
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Button> closeBtn;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red2OpenBoxWindow
    : public vumo::uiframework::Window<Red2OpenBoxWindow, Red2OpenBoxWindowCtrl> {
public:
    static constexpr float kDrainPerSecond = 0.4f;
    static constexpr float kMostPerTap = 0.3f;

    void OnLoadSuccess() override;
    void DrainStep();
    void OnOpenClick();
    // What the server granted is booked whether or not the window is still open.
    static void ReceiveBubbleRed(const GCBubbleRed& reply,
                                 engine::Handle<Red2OpenBoxWindow> window);

    float currProgress() const { return currProgress_; }
    void SetCurrProgress(float value);

    bool isStart = true;
    bool isRequest = false;
    bool isOpen = false;

private:
    float currProgress_ = 0;
};

}  // namespace vumo::cashRedPacket
