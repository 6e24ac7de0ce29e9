#include "cashRedPacket/ui/Red3ForceNativeWindow.h"

#include "ads/AdManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using VumoGames::ad::AdManager;

void Red3ForceNativeWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("adRect", adRect);
    v.Field("closeBtn", closeBtn);
}

void Red3ForceNativeWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red3ForceNativeWindowCtrl* c = ctrl();
    // The close button starts its own three-second count when it wakes.
    if (RedPacketDelayCloseBtn* close = c->closeBtn.Get())
        close->AddCloseAction([] { vumo::uiframework::Windows::Close("Red3ForceNativeWindow"); });
    if (RedPacketGlobalConfig::isOpenNativeAD() && AdManager::IsInstantiated() && c->adRect)
        AdManager::Instance()->showNative(&c->adRect->transform(), 0, 0, kPlacement,
                                          c->ctrlCanvas.Get());
}

void Red3ForceNativeWindow::OnClose() {
    if (RedPacketGlobalConfig::isOpenNativeAD() && AdManager::IsInstantiated())
        AdManager::Instance()->hideNative();
    WindowBase::OnClose();
}

}  // namespace vumo::cashRedPacket
