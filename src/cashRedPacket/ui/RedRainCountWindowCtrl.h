/*
 * Holds references to the window's text and button controls, which Reflect fills in by name.
 */
#pragma once
// Controls of the wait-for-the-next-rain window.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class RedRainCountWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> remainTime;
    engine::Ref<engine::Button> confirmBtn;
    // Optional, unlike the other two; RedRainCountWindow works with remainTime and confirmBtn
    // only.
    engine::OptionalRef<engine::Text> desc;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
