/*
 * Confirming and dismissing end in the same CloseUI call; what differs is whether closeAction_ is
 * still set when OnClose runs. OnCreated fills it from the parameters, the close button clears it
 * first, and OnClose runs what is left.
 */
#include "cashRedPacket/ui/Red2TipsWindow.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;

namespace {
void CloseTipsWindow() {
    if (GameUIManager* windows = GameUIManager::Peek()) windows->CloseUI<Red2TipsWindow>();
}
}  // namespace

void Red2TipsWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red2TipsWindowCtrl* c = ctrl();
    c->confirmBtn->onClick.AddListener(&CloseTipsWindow);
    engine::Handle<Red2TipsWindow> self(this);
    c->closeBtn->onClick.AddListener([self] {
        if (Red2TipsWindow* window = self.Get()) window->closeAction_ = nullptr;
        CloseTipsWindow();
    });
}

void Red2TipsWindow::OnCreated() {
    const Red2TipsWindowParameterBase* p = params();
    if (!p) return;
    closeAction_ = p->closeAction;
    ctrl()->tipsText->text = p->desc;
    if (!p->btnDesc.empty()) ctrl()->confirmText->text = p->btnDesc;
}

void Red2TipsWindow::OnClose() {
    WindowBase::OnClose();
    // Moved out and cleared before the call, so an action that closes this window again cannot run
    // a second time.
    std::function<void()> action = std::move(closeAction_);
    closeAction_ = nullptr;
    if (action) action();
}

}  // namespace vumo::cashRedPacket
