#include "cashRedPacket/ui/Red2AutoWindow.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/ui/Red2AutoWindowCtrl.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/ui/GameUIManager.h"

namespace vumo::cashRedPacket {

void Red2AutoWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    auto* ctrl = Ctrl<Red2AutoWindowCtrl>();
    if (!ctrl) return;
    if (engine::Button* cash = ctrl->cashBtn.Get()) cash->onClick.AddListener(&OpenWallet);
    if (engine::Button* pass = ctrl->gamePassBtn.Get())
        pass->onClick.AddListener(&SendNextGamePass);
}

void Red2AutoWindow::OpenWallet() {
    if (auto* windows = vumo::uiframework::GameUIManager::GetInstance())
        windows->OpenUI("Red2WalletWindow");
}

void Red2AutoWindow::SendNextGamePass() {
    CGBase::SetUserMaxPassNum(CGBase::UserMaxPassNum() + 1);
    CGBase::SetPlayerMaxLevel(CGBase::PlayerMaxLevel() + 1);
    if (!sendGamePassHook) {
        engine::Log::Warning("Red2AutoWindow: no game-pass sender installed");
        return;
    }
    sendGamePassHook(CGBase::UserMaxPassNum(), CGBase::PlayerMaxLevel());
}

}  // namespace vumo::cashRedPacket
