/*
 * Fills a message from its parameters and wires the confirm button, hiding a native ad that is
 * showing when the window loads. Confirm closes the window before it runs the stored action, or
 * OnGamePassClick when there is none.
 */
#include "cashRedPacket/ui/Red2FirstRewardWindow.h"

#include "ads/AdManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"

namespace vumo::cashRedPacket {

void Red2FirstRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    using VumoGames::ad::AdManager;
    if (AdManager::IsInstantiated() && AdManager::Instance()->isShowingNative)
        AdManager::Instance()->hideNative();
    engine::Handle<Red2FirstRewardWindow> self(this);
    ctrl()->confirmBtn->onClick.AddListener([self] {
        if (Red2FirstRewardWindow* window = self.Get()) window->Confirm();
    });
}

void Red2FirstRewardWindow::OnCreated() {
    const Red2TipsWindowParameterBase* p = params();
    // Without parameters the layout's texts stay and confirming ends in OnGamePassClick.
    if (!p) return;
    closeAction_ = p->closeAction;
    ctrl()->contentDesc->text = p->desc;
    // An empty button text keeps the layout's wording rather than a blank button.
    if (!p->btnDesc.empty()) ctrl()->confirmDesc->text = p->btnDesc;
}

void Red2FirstRewardWindow::Confirm() {
    // Copied to a local because closing may destroy the window and closeAction_ with it.
    std::function<void()> action = closeAction_;
    if (auto* windows = vumo::uiframework::GameUIManager::Peek())
        windows->CloseUI<Red2FirstRewardWindow>();
    if (action)
        action();
    else
        RedPacketGlobalConfig::OnGamePassClick();
}

}  // namespace vumo::cashRedPacket
