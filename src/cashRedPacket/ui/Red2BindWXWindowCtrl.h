/*
 * Holds the references that the window wires to taps and fills with text after loading; Reflect
 * passes them to a visitor.
 */
#pragma once
// Controls of the WeChat binding window.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class Red2BindWXWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> bindBtn;
    engine::Ref<engine::Button> yinsiBtn;
    engine::Ref<engine::Button> xieyiBtn;
    engine::Ref<engine::Button> closeBtn;
    // Receives the consent line with its color tags.
    engine::Ref<engine::Text> xieYitips;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
