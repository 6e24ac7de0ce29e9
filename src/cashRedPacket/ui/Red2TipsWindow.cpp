#include "cashRedPacket/ui/Red2TipsWindow.h"

#include "cashRedPacket/ui/Red2TipsWindowCtrl.h"
#include "cashRedPacket/ui/Red2TipsWindowParameterBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/GameUIManager.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;

namespace {
void CloseTipsWindow() {
    if (GameUIManager* windows = GameUIManager::Peek()) windows->CloseUI<Red2TipsWindow>();
}
}  // namespace

Red2TipsWindow::Red2TipsWindow(Param param) : WindowBase(std::move(param)) {}

void Red2TipsWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    auto* ctrl = Ctrl<Red2TipsWindowCtrl>();
    if (!ctrl) return;
    if (engine::Button* confirm = ctrl->confirmBtn.Get())
        confirm->onClick.AddListener(&CloseTipsWindow);
    if (engine::Button* close = ctrl->closeBtn.Get()) {
        engine::Handle<Red2TipsWindow> self(this);
        close->onClick.AddListener([self] {
            if (Red2TipsWindow* window = self.Get()) window->closeAction_ = nullptr;
            CloseTipsWindow();
        });
    }
}

void Red2TipsWindow::OnCreated() {
    auto param = OpenParamAs<Red2TipsWindowParameterBase>();
    auto* ctrl = Ctrl<Red2TipsWindowCtrl>();
    if (!param || !ctrl) return;
    closeAction_ = param->closeAction;
    if (engine::Text* text = ctrl->tipsText.Get()) text->text = param->desc;
    if (engine::Text* confirm = ctrl->confirmText.Get(); confirm && !param->btnDesc.empty())
        confirm->text = param->btnDesc;
}

void Red2TipsWindow::OnClose() {
    WindowBase::OnClose();
    std::function<void()> action = std::move(closeAction_);
    closeAction_ = nullptr;
    if (action) action();
}

}  // namespace vumo::cashRedPacket
