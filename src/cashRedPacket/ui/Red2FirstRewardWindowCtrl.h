/*
 * Holds the message text, the confirm button and that button's label, which the window fills from
 * its parameters, and reports them through Reflect.
 */
#pragma once
// Controls of the first-reward message window.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class Red2FirstRewardWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> contentDesc;
    engine::Ref<engine::Text> confirmDesc;
    engine::Ref<engine::Button> confirmBtn;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
