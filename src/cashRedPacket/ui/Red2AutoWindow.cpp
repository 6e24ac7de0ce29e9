/*
 * Wires the overlay's two buttons after loading. The pass button raises both stored progress
 * counters before handing them to the installed sender.
 */
#include "cashRedPacket/ui/Red2AutoWindow.h"

#include "cashRedPacket/core/CGBase.h"
#include "engine/core/Log.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

void Red2AutoWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    // Static functions, so these listeners hold no pointer to the window.
    ctrl()->cashBtn->onClick.AddListener(&OpenWallet);
    ctrl()->gamePassBtn->onClick.AddListener(&SendNextGamePass);
}

void Red2AutoWindow::OpenWallet() {
    vumo::uiframework::Windows::Open("Red2WalletWindow");
}

void Red2AutoWindow::SendNextGamePass() {
    CGBase::SetUserMaxPassNum(CGBase::UserMaxPassNum() + 1);
    CGBase::SetPlayerMaxLevel(CGBase::PlayerMaxLevel() + 1);
    if (!sendGamePassHook) {
        engine::Log::Warning("Red2AutoWindow: no game-pass sender installed");
        return;
    }
    // Read back from CGBase, so the sender gets the stored values.
    sendGamePassHook(CGBase::UserMaxPassNum(), CGBase::PlayerMaxLevel());
}

}  // namespace vumo::cashRedPacket
