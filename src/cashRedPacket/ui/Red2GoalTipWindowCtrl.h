#pragma once
// Controls of the window that tells how far the next withdrawal is.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class Red2GoalTipWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Button> closeBtn;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
