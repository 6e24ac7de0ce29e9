#pragma once
// The account-deletion agreement (strategy "C"): with the agreement ticked, confirming sends the
// deletion; an accepted one deletes every player preference and quits, so the next start
// registers anew. A refusal or a failed request says "注销失败" and allows another try.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCLogout;

class Red3LogoutWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Toggle> agreeToggle;
    engine::Ref<engine::Button> xieyiBtn;
    engine::Ref<engine::Text> xieyiText;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Button> cancelBtn;
    void Reflect(engine::FieldVisitor& v) override;
};

class Red3LogoutWindow : public vumo::uiframework::Window<Red3LogoutWindow, Red3LogoutWindowCtrl> {
public:
    static constexpr const char* kFailTips = "注销失败";
    void OnLoadSuccess() override;
    void OnConfirm();

private:
    static void OnReply(engine::Handle<Red3LogoutWindow> window, const GCLogout& reply);
    static void OnFailed(engine::Handle<Red3LogoutWindow> window);
};

}  // namespace vumo::cashRedPacket
