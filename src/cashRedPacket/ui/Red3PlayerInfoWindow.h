#pragma once
// The player's profile (strategy "C"): head picture, nick name and id, the user agreement, the
// privacy policy and an about page (in the desktop browser), a WeChat login button while WeChat
// is not bound, and the head picture that opens the head info (with the account deletion).
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red3PlayerInfoWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Image> playerIconImg;
    engine::Ref<engine::Text> playerIdText;
    engine::Ref<engine::Button> xieyiBtn;
    engine::Ref<engine::Button> zhenceBtn;
    engine::Ref<engine::Button> aboutUsBtn;
    engine::Ref<engine::Button> loginBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> headIconBtn;
    void Reflect(engine::FieldVisitor& v) override;
};

class Red3PlayerInfoWindow
    : public vumo::uiframework::Window<Red3PlayerInfoWindow, Red3PlayerInfoWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;
    void RefreshUI();
    // Opens an http(s) page in the browser; false (logged) for anything else.
    static bool OpenPage(const std::string& url);
};

}  // namespace vumo::cashRedPacket
