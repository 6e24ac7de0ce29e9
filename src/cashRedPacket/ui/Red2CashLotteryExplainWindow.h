/*
 * Pairs a set of controls with the window that uses them; the window fills the text and wires the
 * button when loading succeeds.
 */
#pragma once
// The rules of the strategy-"B" cash chances, with a close button.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red2CashLotteryExplainWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> explainDesc;

    void Reflect(engine::FieldVisitor& v) override;
};

// The second template argument is the control type through which ctrl() reaches the fields above.
class Red2CashLotteryExplainWindow
    : public vumo::uiframework::Window<Red2CashLotteryExplainWindow,
                                       Red2CashLotteryExplainWindowCtrl> {
public:
    void OnLoadSuccess() override;
};

}  // namespace vumo::cashRedPacket
