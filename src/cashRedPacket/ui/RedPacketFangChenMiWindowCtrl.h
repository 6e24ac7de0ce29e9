/*
 * Holds the close button and message text, which Reflect hands to a visitor by name and the window
 * uses once loaded.
 */
#pragma once
// Controls of the play-time notice.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class RedPacketFangChenMiWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> desc;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
