/*
 * Carries out an account deletion from consent to quitting. OnConfirm checks the toggle, disables
 * the confirm button and sends the request; OnReply then wipes the local data and quits, or hands
 * a refusal to OnFailed, which also serves request errors. Both handlers are static and take a
 * Handle, so an accepted deletion is followed by the wipe even if the window was closed in the
 * meantime.
 */
#include "cashRedPacket/ui/Red3LogoutWindow.h"

#include <memory>

#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red3PlayerInfoWindow.h"
#include "cashRedPacket/ui/Red3State.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Application.h"
#include "framework/config/RedPacketConfig.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::OnClick;
using vumo::uiframework::SetInteractable;
using vumo::uiframework::SetText;
namespace Windows = vumo::uiframework::Windows;

void Red3LogoutWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("title", title);
    v.Field("desc", desc);
    v.Field("agreeToggle", agreeToggle);
    v.Field("xieyiBtn", xieyiBtn);
    v.Field("xieyiText", xieyiText);
    v.Field("confirmBtn", confirmBtn);
    v.Field("cancelBtn", cancelBtn);
}

void Red3LogoutWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red3LogoutWindowCtrl* c = ctrl();
    SetText(c->title, RedPacketGlobalConfig::logoutWindowTitle);
    SetText(c->desc, RedPacketGlobalConfig::logoutWindowDesc);
    SetText(c->xieyiText, RedPacketGlobalConfig::logoutWindowXieYiDesc);
    OnClick(c->xieyiBtn, [] { Red3PlayerInfoWindow::OpenPage(Red3State::Config().logoutUrl); });
    OnClick(c->cancelBtn, [] { Windows::Close("Red3LogoutWindow"); });
    OnClick(c->confirmBtn, this, &Red3LogoutWindow::OnConfirm);
}

void Red3LogoutWindow::OnConfirm() {
    Red3LogoutWindowCtrl* c = ctrl();
    if (!c) return;
    engine::Toggle* agree = c->agreeToggle.Get();
    // A missing toggle counts as not agreed, so nothing is sent without a ticked box.
    if (!agree || !agree->isOn) {
        RedPacketGlobalConfig::ShowTips("请先同意注销协议");
        return;
    }
    // The disabled button keeps a second request from being sent while one is under way. Only
    // OnFailed enables it again, so a new failure path has to go through there.
    SetInteractable(c->confirmBtn, false);
    engine::Handle<Red3LogoutWindow> self(this);
    std::make_shared<CGLogout>()
        ->SendMessage(5000)
        .OnReply([self](GCLogout& reply) { OnReply(self, reply); })
        .OnError([self] { OnFailed(self); });
}

void Red3LogoutWindow::OnFailed(engine::Handle<Red3LogoutWindow> window) {
    // The button is restored only if the window and its controls still exist; the failure tip is
    // shown either way.
    if (Red3LogoutWindow* w = window.Get())
        if (Red3LogoutWindowCtrl* c = w->ctrl()) SetInteractable(c->confirmBtn, true);
    RedPacketGlobalConfig::ShowTips(kFailTips);
}

void Red3LogoutWindow::OnReply(engine::Handle<Red3LogoutWindow> window, const GCLogout& reply) {
    if (!reply.result) {
        OnFailed(window);
        return;
    }
    engine::Log::Info("账号已注销,清除本地数据并退出");
    // DeleteAll removes every key, not just those of this feature. Save comes before the quit so
    // that the deletion is written out first.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    // An installed quitHook replaces Application::Quit; the two are never both called here.
    if (GlobalRedPacketManager::quitHook)
        GlobalRedPacketManager::quitHook();
    else
        engine::Application::Quit();
}

}  // namespace vumo::cashRedPacket
