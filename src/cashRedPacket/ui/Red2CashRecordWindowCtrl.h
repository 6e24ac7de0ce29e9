#pragma once
// Controls of the money-record window. The controller runs the view's sizing routine, so it
// ends with the layout.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class Red2CashRecordWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::ScrollRect> listScrollRect;
    engine::Ref<engine::Button> backBtn;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
