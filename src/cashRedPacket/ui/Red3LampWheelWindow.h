#pragma once
// What the two lamp-wheel draws of strategies "C" and "D" share: blinking lamps, the countdown that
// closes the window at its end, one draw request at a time (released when unanswered), the spin
// towards the server's prize, the ten-prize window after it, and a draw cut short by a close or a
// vanished window paid all the same. Self names its play type, timer, counts and texts.
#include <memory>

#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/ui/Red3WheelSpin.h"
#include "framework/ui/IRelease.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCRed3Lottery;
class Red3DrawPayout;

template <class Self, class CtrlT>
class Red3LampWheelWindow : public vumo::uiframework::Window<Self, CtrlT> {
public:
    static constexpr float kHandOverSeconds = 1;
    // A request still unanswered this long after sending no longer blocks the window.
    static constexpr float kRequestTimeoutSeconds = 5.5f;

    void OnClose() override;

    Red3WheelSpin spin;
    bool isRequest = false;
    bool isGetReward = false;

protected:
    // Lamps, close button, spin steps and the countdown text; Self adds its cells and buttons.
    void StartWheel();
    // Sends one draw of Self::kPlayType; Self checks the chances first.
    void SendDraw();
    // Closes whatever is under way (the countdown's end).
    void CloseNow();

private:
    Self& self() { return static_cast<Self&>(*this); }
    static void OnReply(engine::Handle<Self> window, std::shared_ptr<GCRed3Lottery> reply);
    bool IsOpen() const;
    void ShowDraw(std::shared_ptr<GCRed3Lottery> reply);
    void UpdateSpin();
    void HandOver();
    void OnCount(const CountData& data);
    std::shared_ptr<Red3DrawPayout> pending_;
    vumo::uiframework::FEventConnection countConnection_;
    int requestNumber_ = 0;
};

}  // namespace vumo::cashRedPacket
