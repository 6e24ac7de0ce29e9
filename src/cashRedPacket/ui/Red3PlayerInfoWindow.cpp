/*
 * Shows the player's name, id and picture and leads on to the agreement pages, the WeChat binding
 * and the head info window. OnLoadSuccess wires the buttons once, while RefreshData goes through
 * RefreshUI to set whatever depends on the login data, so it can be repeated after a change.
 * OpenPage is static because the account-deletion window opens its page through it too.
 */
#include "cashRedPacket/ui/Red3PlayerInfoWindow.h"

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red3State.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "framework/config/RedPacketConfig.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::OnClick;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;
namespace Windows = vumo::uiframework::Windows;

void Red3PlayerInfoWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("playerNameText", playerNameText);
    v.Field("playerIconImg", playerIconImg);
    v.Field("playerIdText", playerIdText);
    v.Field("xieyiBtn", xieyiBtn);
    v.Field("zhenceBtn", zhenceBtn);
    v.Field("aboutUsBtn", aboutUsBtn);
    v.Field("loginBtn", loginBtn);
    v.Field("closeBtn", closeBtn);
    v.Field("headIconBtn", headIconBtn);
}

bool Red3PlayerInfoWindow::OpenPage(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        engine::Log::Warning("Red3PlayerInfoWindow: not a web address, page not opened");
        return false;
    }
    engine::Application::OpenURL(url);
    return true;
}

void Red3PlayerInfoWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red3PlayerInfoWindowCtrl* c = ctrl();
    OnClick(c->closeBtn, [] { Windows::Close("Red3PlayerInfoWindow"); });
    OnClick(c->loginBtn, [] {
        Red3State::Track("PlayerInfoWindowLoginBtnClick");
        Windows::Open("Red2BindWXWindow");
    });
    OnClick(c->xieyiBtn, [] { OpenPage(RedPacketGlobalConfig::yonghuxieyiUrl); });
    OnClick(c->zhenceBtn, [] { OpenPage(RedPacketGlobalConfig::yinsizhenceUrl); });
    const std::string about = Red3State::Config().aboutUsUrl;
    // The button's parent is switched rather than the button, so whatever else sits under that
    // parent disappears with it when no address is configured.
    if (engine::Button* b = c->aboutUsBtn.Get())
        if (engine::GameObject* parent = b->gameObject().parent())
            parent->SetActive(!about.empty());
    OnClick(c->aboutUsBtn, [] { OpenPage(Red3State::Config().aboutUsUrl); });
    OnClick(c->headIconBtn, [] {
        Red3State::Track("PlayerInfoWindowHeadIconClick");
        GCNewLogin* login = Red3State::Login();
        // The click is tracked for everyone, but a player without a WeChat binding, or without
        // login data, gets no window.
        if (login && login->isBindWX()) Windows::Open("Red3PlayerHeadInfoWindow");
    });
}

void Red3PlayerInfoWindow::RefreshData() {
    RefreshUI();
}

void Red3PlayerInfoWindow::RefreshUI() {
    Red3PlayerInfoWindowCtrl* c = ctrl();
    GCNewLogin* login = Red3State::Login();
    // Without controls or login data everything stays as it was; no field is blanked.
    if (!c || !login) return;
    // The login button leads to the WeChat binding, so a bound player does not see it.
    SetActive(c->loginBtn, !login->isBindWX());
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (manager && manager->playerHeadIcon)
        if (engine::Image* icon = c->playerIconImg.Get()) icon->SetSprite(manager->playerHeadIcon);
    SetText(c->playerIdText, engine::Str(login->id));
    SetText(c->playerNameText, Red3State::Escaped(login->nickName));
}

}  // namespace vumo::cashRedPacket
