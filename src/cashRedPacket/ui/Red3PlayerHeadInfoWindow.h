#pragma once
// The head info of a WeChat-bound player (strategy "C"): head picture, nick name and, when the
// configuration allows it, the entry to the account deletion.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red3PlayerHeadInfoWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> logoutBtn;
    engine::Ref<engine::Image> headIcon;
    engine::Ref<engine::Text> playerName;
    void Reflect(engine::FieldVisitor& v) override;
};

class Red3PlayerHeadInfoWindow
    : public vumo::uiframework::Window<Red3PlayerHeadInfoWindow, Red3PlayerHeadInfoWindowCtrl> {
public:
    void OnLoadSuccess() override;
};

}  // namespace vumo::cashRedPacket
