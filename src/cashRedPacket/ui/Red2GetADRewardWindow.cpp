#include "cashRedPacket/ui/Red2GetADRewardWindow.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/ui/Red2GetADRewardWindowCtrl.h"
#include "cashRedPacket/ui/Red2OtherRewardWindowParameterBase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/GameUIManager.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;

Red2GetADRewardWindow::Red2GetADRewardWindow(Param param) : WindowBase(std::move(param)) {}

void Red2GetADRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    auto* ctrl = Ctrl<Red2GetADRewardWindowCtrl>();
    if (engine::Text* tips = ctrl ? ctrl->tips.Get() : nullptr)
        tips->text = CGBase::UserStrategy() == GCRegister::D_USER ? kTipsThreeTimes : kTipsThanks;
    // Only this window: a later one of the same kind must get its own full 2 seconds.
    engine::Handle<Red2GetADRewardWindow> self(this);
    engine::Tweens::DelayedCall(
        kShowSeconds,
        [self] {
            GameUIManager* windows = GameUIManager::Peek();
            if (self && windows && windows->GetUI<Red2GetADRewardWindow>() == self.Get())
                windows->CloseUI<Red2GetADRewardWindow>();
        },
        true);
}

void Red2GetADRewardWindow::OnCreated() {
    auto param = OpenParamAs<Red2GetADRewardWindowParameter>();
    auto* ctrl = Ctrl<Red2GetADRewardWindowCtrl>();
    if (!param || !ctrl) return;
    if (engine::Text* desc = ctrl->desc.Get()) desc->text = param->contentDesc;
    if (engine::Image* icon = ctrl->rewardIcon.Get())
        icon->sprite = param->bounusType == 1 ? ctrl->goldSprite : ctrl->redSprite;
}

}  // namespace vumo::cashRedPacket
