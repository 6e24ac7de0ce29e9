#pragma once
// The strategy-"D" base window of the main screen: the cash bar and the entry buttons (sign-in,
// welfare, tasks, daily red packet, 100 draw, next withdrawal tier). It sits at the lowest
// priority, so every other red-packet window stacks above it. Its hidden pass button is a test
// action that sends the next level's pass through the luck packet.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/IRelease.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red4AutoWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> gamePassBtn;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red4AutoWindow : public vumo::uiframework::Window<Red4AutoWindow, Red4AutoWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;
    // Raises the stored highest pass and player level by one and sends their pass.
    static void SendNextGamePass();

private:
    // A pass that opens no reward window has no flight to announce its balance.
    static void AnnouncePassBalance();
    vumo::uiframework::FEventConnection passConnection_;
};

}  // namespace vumo::cashRedPacket
