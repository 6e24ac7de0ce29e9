/*
 * Holds the two texts that Refresh fills and the two buttons that OnLoadSuccess wires, and reports
 * them by name through Reflect.
 */
#pragma once
// Controls of the gold conversion window.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class Red2ConvertGoldWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> showDesc;
    engine::Ref<engine::Text> showTips;
    engine::Ref<engine::Button> convertBtn;
    engine::Ref<engine::Button> closeBtn;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
