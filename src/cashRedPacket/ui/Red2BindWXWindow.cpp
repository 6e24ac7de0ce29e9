/*
 * Fills in the consent line and wires the window's buttons once loading has succeeded. The bind
 * tap is tracked, then either starts a WeChat login or shows a tip to install WeChat. The two
 * agreement buttons share one function that checks the address before opening it.
 */
#include "cashRedPacket/ui/Red2BindWXWindow.h"

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "engine/core/Log.h"
#include "framework/startup/GamePlugin.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"
#include "net/WeChatComponent.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::OnClick;
namespace Windows = vumo::uiframework::Windows;

void Red2BindWXWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red2BindWXWindowCtrl* c = ctrl();
    vumo::uiframework::SetText(c->xieYitips,
                               "登录代表同意 <color=#6893D6>《隐私政策》</color>与<color=#6893D6>"
                               "《用户协议》</color>");
    OnClick(c->bindBtn, &Red2BindWXWindow::OnBindClick);
    // The address is read inside the lambda, so the tap uses what the config holds at that time.
    OnClick(c->yinsiBtn, [] { OpenPage(RedPacketGlobalConfig::yinsizhenceUrl, "隐私政策"); });
    OnClick(c->xieyiBtn, [] { OpenPage(RedPacketGlobalConfig::yonghuxieyiUrl, "用户协议"); });
    OnClick(c->closeBtn, [] { Windows::Close("Red2BindWXWindow"); });
}

void Red2BindWXWindow::OnBindClick() {
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->DataTracking("BindWeChatClick");
    WeChatComponent* wechat = WeChatComponent::Instance();
    // A missing component is handled like a missing WeChat app: the player gets the tip and no
    // login starts.
    if (!wechat || !wechat->IsWechatInstalled()) {
        Windows::Open("Red2TipsWindow", Red2TipsWindowParameterBase{.desc = "请先安装微信"});
        return;
    }
    // The manager listens for the checked result, binds and logs in again.
    wechat->WeChatLogin("zktn", nullptr);
}

bool Red2BindWXWindow::OpenPage(const std::string& url, const std::string& title) {
    bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web) {
        engine::Log::Warning("Red2BindWXWindow: not a web address, page not opened: " + url);
        return false;
    }
    GamePlugin::openWebView(url, title);
    return true;
}

}  // namespace vumo::cashRedPacket
