/*
 * Shows the reward text with a gold or red packet icon, picks the tip by user strategy, and starts
 * a delayed call that closes the window.
 */
#include "cashRedPacket/ui/Red2GetADRewardWindow.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "engine/tween/Tweens.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;

void Red2GetADRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl()->tips->text =
        CGBase::UserStrategy() == GCRegister::D_USER ? kTipsThreeTimes : kTipsThanks;
    // Only this window: a later one of the same kind must get its own full 2 seconds.
    engine::Handle<Red2GetADRewardWindow> self(this);
    engine::Tweens::DelayedCall(
        kShowSeconds,
        [self] {
            GameUIManager* windows = GameUIManager::Peek();
            // The handle is tested first, since a dead one yields null and would equal a null
            // result of GetUI.
            if (self && windows && windows->GetUI<Red2GetADRewardWindow>() == self.Get())
                windows->CloseUI<Red2GetADRewardWindow>();
        },
        true);
}

void Red2GetADRewardWindow::OnCreated() {
    const Red2GetADRewardWindowParameter* p = params();
    if (!p) return;
    Red2GetADRewardWindowCtrl* c = ctrl();
    c->desc->text = p->contentDesc;
    // Type 1 picks the gold sprite, and every other value the red packet.
    c->rewardIcon->sprite = p->bounusType == 1 ? c->goldSprite : c->redSprite;
}

}  // namespace vumo::cashRedPacket
