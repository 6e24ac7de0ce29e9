#pragma once
// The strategy-"D" luck red packet offered for a level: opening it plays a rewarded video and
// then sends the level's pass (pass type 1); the reply closes the packet and its reward shows in
// the cash reward pop-up. A video that does not start, or a pass that fails, leaves the packet
// to be opened again; the close appears after two seconds and runs the caller's close action.
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCGamePass;

class Red4LuckPacketWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Button> closeBtn;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red4LuckPacketWindow
    : public vumo::uiframework::Window<Red4LuckPacketWindow, Red4LuckPacketWindowCtrl,
                                       Red4LuckPacketParams> {
public:
    static constexpr float kCloseDelaySeconds = 2;

    void OnLoadSuccess() override;
    void OnClose() override;
    void OnOpenClick();
    void CloseWindow();

    bool isHaveOpen = false;
    bool isHaveSend = false;

private:
    static engine::Routine ShowCloseLater(engine::Handle<Red4LuckPacketWindow> window);
    static void SendPass(engine::Handle<Red4LuckPacketWindow> window, int maxPassId,
                         int playerLevel);
    void ReceivePass(GCGamePass& reply);
    void PassFailed();
};

}  // namespace vumo::cashRedPacket
