#pragma once
// Controls of the window that tells how far the next withdrawal is.
#include "engine/core/Handle.h"
#include "framework/ui/UICtrlBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vumo::cashRedPacket {

class Red2GoalTipWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::ObjectRef descRef, closeBtnRef;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Button> closeBtn;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void BindControls() override;
};

}  // namespace vumo::cashRedPacket
