/*
 * Fills the player's head window once, when it has loaded, from the configuration, the manager and
 * the login data.
 */
#include "cashRedPacket/ui/Red3PlayerHeadInfoWindow.h"

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/ui/Red3State.h"
#include "framework/config/RedPacketConfig.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::OnClick;
namespace Windows = vumo::uiframework::Windows;

void Red3PlayerHeadInfoWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("closeBtn", closeBtn);
    v.Field("logoutBtn", logoutBtn);
    v.Field("headIcon", headIcon);
    v.Field("playerName", playerName);
}

void Red3PlayerHeadInfoWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red3PlayerHeadInfoWindowCtrl* c = ctrl();
    // Closes by window name and captures nothing, so the handler does not depend on this object's
    // lifetime.
    OnClick(c->closeBtn, [] { Windows::Close("Red3PlayerHeadInfoWindow"); });
    // The configuration decides only whether the button is visible; its click handler is attached
    // in either case.
    vumo::uiframework::SetActive(c->logoutBtn, Red3State::Config().isCanLogout);
    OnClick(c->logoutBtn, [] {
        Red3State::Track("Red3PlayerHeadInfoWindowLogoutClick");
        Windows::Open("Red3LogoutWindow");
    });
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // Without a downloaded picture the image keeps the sprite it already has; likewise, the name
    // text stays untouched without login data.
    if (manager && manager->playerHeadIcon)
        if (engine::Image* icon = c->headIcon.Get()) icon->SetSprite(manager->playerHeadIcon);
    if (GCNewLogin* login = Red3State::Login())
        vumo::uiframework::SetText(c->playerName, Red3State::Escaped(login->nickName));
}

}  // namespace vumo::cashRedPacket
