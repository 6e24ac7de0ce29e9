/*
 * Holds the references that Red2TipsWindow writes to and listens on; tipsTitle is merely
 * reflected, since the window sets the message and the confirm text but no title.
 */
#pragma once
// Controls of the generic red-packet message window.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class Red2TipsWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> tipsText;
    engine::Ref<engine::Text> tipsTitle;
    engine::Ref<engine::Text> confirmText;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Button> closeBtn;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
