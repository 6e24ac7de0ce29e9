#include "cashRedPacket/ui/Red4AutoWindow.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "engine/core/GameObject.h"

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
}

void Red4AutoWindow::SendNextGamePass() {
    CGBase::SetUserMaxPassNum(CGBase::UserMaxPassNum() + 1);
    CGBase::SetPlayerMaxLevel(CGBase::PlayerMaxLevel() + 1);
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->SendDUserLuckGamePass(CGBase::UserMaxPassNum(), CGBase::PlayerMaxLevel(), {}, {});
}

}  // namespace vumo::cashRedPacket
