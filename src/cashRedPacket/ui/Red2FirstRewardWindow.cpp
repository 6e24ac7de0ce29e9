#include "cashRedPacket/ui/Red2FirstRewardWindow.h"

#include "ads/AdManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red2FirstRewardWindowCtrl.h"
#include "cashRedPacket/ui/Red2TipsWindowParameterBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/GameUIManager.h"

namespace vumo::cashRedPacket {

Red2FirstRewardWindow::Red2FirstRewardWindow(Param param) : WindowBase(std::move(param)) {}

void Red2FirstRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    using VumoGames::ad::AdManager;
    if (AdManager::IsInstantiated() && AdManager::Instance()->isShowingNative)
        AdManager::Instance()->hideNative();
    auto* ctrl = Ctrl<Red2FirstRewardWindowCtrl>();
    if (engine::Button* confirm = ctrl ? ctrl->confirmBtn.Get() : nullptr) {
        engine::Handle<Red2FirstRewardWindow> self(this);
        confirm->onClick.AddListener([self] {
            if (Red2FirstRewardWindow* window = self.Get()) window->Confirm();
        });
    }
}

void Red2FirstRewardWindow::OnCreated() {
    auto param = OpenParamAs<Red2TipsWindowParameterBase>();
    auto* ctrl = Ctrl<Red2FirstRewardWindowCtrl>();
    if (!param || !ctrl) return;
    closeAction_ = param->closeAction;
    if (engine::Text* text = ctrl->contentDesc.Get()) text->text = param->desc;
    // An empty button text keeps the layout's wording rather than a blank button.
    if (engine::Text* button = ctrl->confirmDesc.Get(); button && !param->btnDesc.empty())
        button->text = param->btnDesc;
}

void Red2FirstRewardWindow::Confirm() {
    std::function<void()> action = closeAction_;
    if (auto* windows = vumo::uiframework::GameUIManager::Peek())
        windows->CloseUI<Red2FirstRewardWindow>();
    if (action)
        action();
    else
        RedPacketGlobalConfig::OnGamePassClick();
}

}  // namespace vumo::cashRedPacket
