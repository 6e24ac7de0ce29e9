#pragma once
// A native ad in a window that can be closed once its three-second count has run. Nothing in the
// game opens it; it is there for a host that wants to offer one ("Red3ForceNativeWindow").
#include "cashRedPacket/ui/RedPacketDelayCloseBtn.h"
#include "engine/core/Ref.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red3ForceNativeWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::GameObject> adRect;
    engine::Ref<RedPacketDelayCloseBtn> closeBtn;
    void Reflect(engine::FieldVisitor& v) override;
};

class Red3ForceNativeWindow
    : public vumo::uiframework::Window<Red3ForceNativeWindow, Red3ForceNativeWindowCtrl> {
public:
    static constexpr const char* kPlacement = "Red3ForceNativeWindow";
    void OnLoadSuccess() override;
    void OnClose() override;
};

}  // namespace vumo::cashRedPacket
