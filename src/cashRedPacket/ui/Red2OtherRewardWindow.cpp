/*
 * Fills a message window from its parameter and binds the confirm button when loading succeeds.
 */
#include "cashRedPacket/ui/Red2OtherRewardWindow.h"

#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

void Red2OtherRewardWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("confirmBtn", confirmBtn);
    v.Field("contentDesc", contentDesc);
    v.Field("confirmDesc", confirmDesc);
}

void Red2OtherRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    const Red2OtherRewardWindowParameterBase* p = params();
    // Copied out of the parameter so that the click handler holds its own action; without a
    // parameter it is empty and a click just closes the window.
    std::function<void()> action = p ? p->confirmAction : nullptr;
    if (p) {
        vumo::uiframework::SetText(ctrl()->contentDesc, p->contentDesc);
        vumo::uiframework::SetText(ctrl()->confirmDesc, p->confirmDesc);
    }
    vumo::uiframework::OnClick(ctrl()->confirmBtn, [action] {
        if (action) action();
        if (auto* windows = vumo::uiframework::GameUIManager::Peek())
            windows->CloseUI<Red2OtherRewardWindow>();
    });
}

}  // namespace vumo::cashRedPacket
