/*
 * Keeps a hidden pass button and a balance listener on the main window. A tap goes through
 * SendNextGamePass, which raises two stored counters and sends them; a pass-count event reaches
 * AnnouncePassBalance, which sets the login's balance again unless the reward window is open. The
 * event subscription lasts from load to close.
 */
#include "cashRedPacket/ui/Red4AutoWindow.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "engine/core/GameObject.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

void Red4AutoWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("gamePassBtn", gamePassBtn);
}

void Red4AutoWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    engine::Button* pass = ctrl()->gamePassBtn.Get();
    pass->gameObject().SetActive(false);
    pass->onClick.AddListener(&SendNextGamePass);
    passConnection_ = GlobalRedPacketManager::GamePassCountChangeEvent.Subscribe(
        &Red4AutoWindow::AnnouncePassBalance);
}

void Red4AutoWindow::OnClose() {
    WindowBase::OnClose();
    passConnection_.Release();
}

void Red4AutoWindow::AnnouncePassBalance() {
    if (uiframework::Windows::IsOpen("Red4GetCashRewardWindow")) return;
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr)
        login->SetCurrentMoney(login->currentMoney, true);
}

void Red4AutoWindow::SendNextGamePass() {
    // Both counters are raised before the manager is looked up, so they stay raised even when
    // there is no manager to send them.
    CGBase::SetUserMaxPassNum(CGBase::UserMaxPassNum() + 1);
    CGBase::SetPlayerMaxLevel(CGBase::PlayerMaxLevel() + 1);
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->SendDUserLuckGamePass(CGBase::UserMaxPassNum(), CGBase::PlayerMaxLevel(), {}, {});
}

}  // namespace vumo::cashRedPacket
