/*
 * Fills the rules text from the config once the window has loaded, and lets the close button
 * remove the window.
 */
#include "cashRedPacket/ui/Red2CashLotteryExplainWindow.h"

#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

void Red2CashLotteryExplainWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("closeBtn", closeBtn);
    v.Field("explainDesc", explainDesc);
}

void Red2CashLotteryExplainWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    vumo::uiframework::SetText(ctrl()->explainDesc, RedPacketGlobalConfig::Red2LotteryExplainDesc);
    vumo::uiframework::OnClick(ctrl()->closeBtn, [] {
        // The manager is looked up at the tap, not captured; when there is none, the tap does
        // nothing.
        if (auto* windows = vumo::uiframework::GameUIManager::Peek())
            windows->CloseUI<Red2CashLotteryExplainWindow>();
    });
}

}  // namespace vumo::cashRedPacket
