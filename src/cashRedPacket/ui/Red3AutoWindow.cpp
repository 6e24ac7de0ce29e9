#include "cashRedPacket/ui/Red3AutoWindow.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

void Red3AutoWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("gamePassBtn", gamePassBtn);
}

void Red3AutoWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    vumo::uiframework::OnClick(ctrl()->gamePassBtn, &SendNextGamePass);
}

void Red3AutoWindow::SendNextGamePass() {
    CGBase::SetUserMaxPassNum(CGBase::UserMaxPassNum() + 1);
    CGBase::SetPlayerMaxLevel(CGBase::PlayerMaxLevel() + 1);
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->SendGamePass(CGBase::UserMaxPassNum(), CGBase::PlayerMaxLevel());
}

}  // namespace vumo::cashRedPacket
