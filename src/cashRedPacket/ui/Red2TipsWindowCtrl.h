#pragma once
// Controls of the generic red-packet message window.
#include "engine/core/Handle.h"
#include "framework/ui/UICtrlBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vumo::cashRedPacket {

class Red2TipsWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::ObjectRef tipsTextRef, tipsTitleRef, confirmTextRef, confirmBtnRef, closeBtnRef;
    engine::Handle<engine::Text> tipsText;
    engine::Handle<engine::Text> tipsTitle;
    engine::Handle<engine::Text> confirmText;
    engine::Handle<engine::Button> confirmBtn;
    engine::Handle<engine::Button> closeBtn;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void BindControls() override;
};

}  // namespace vumo::cashRedPacket
