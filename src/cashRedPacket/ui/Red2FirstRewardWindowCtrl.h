#pragma once
// Controls of the first-reward message window.
#include "engine/core/Handle.h"
#include "framework/ui/UICtrlBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vumo::cashRedPacket {

class Red2FirstRewardWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::ObjectRef contentDescRef, confirmDescRef, confirmBtnRef;
    engine::Handle<engine::Text> contentDesc;
    engine::Handle<engine::Text> confirmDesc;
    engine::Handle<engine::Button> confirmBtn;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void BindControls() override;
};

}  // namespace vumo::cashRedPacket
