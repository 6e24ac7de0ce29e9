/*
 * Shows what the player's current gold is worth and sends one CGConvertGold request to turn it
 * into cash. Refresh draws the two texts on load and again whenever currGoldChange fires. Convert
 * keeps isRequest set from sending until a reply or an error. A reply is booked first, and then
 * the window, if it still exists, is redrawn and closed.
 */
#include "cashRedPacket/ui/Red2ConvertGoldWindow.h"

#include <memory>

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/WithdrawMessages.h"
#include "cashRedPacket/ui/RedPacketSession.h"
#include "engine/core/Format.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using session::Login;
using session::Track;
using vumo::uiframework::OnClick;
using vumo::uiframework::SetText;
namespace Windows = vumo::uiframework::Windows;

void Red2ConvertGoldWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Track("OpenRed2ConvertGoldWindow");
    OnClick(ctrl()->closeBtn, [] { Windows::Close("Red2ConvertGoldWindow"); });
    OnClick(ctrl()->convertBtn, this, &Red2ConvertGoldWindow::Convert);
    Refresh();
    goldChange_ = GCNewLogin::currGoldChange.Subscribe(this, &Red2ConvertGoldWindow::Refresh);
}

void Red2ConvertGoldWindow::OnClose() {
    WindowBase::OnClose();
    // Assigning an empty connection gives up the subscription, so gold changes stop reaching a
    // closed window.
    goldChange_ = {};
}

void Red2ConvertGoldWindow::Refresh() {
    const GCNewLogin* login = Login();
    if (!login || !ctrl()) return;
    SetText(ctrl()->showDesc,
            engine::Format("可兑换现金<color=#FF000D>{0}</color>元", login->GetCanConvertMoney()));
    SetText(ctrl()->showTips, engine::Format("消耗{0}金币", login->currentGold));
}

void Red2ConvertGoldWindow::Convert() {
    const GCNewLogin* login = Login();
    // A missing login gets the same tip as an empty balance, and no request is sent.
    if (!login || login->currentGold <= 0) {
        RedPacketGlobalConfig::ShowTips("金币不足");
        return;
    }
    // Without this a double tap would send a second request for the same gold.
    if (isRequest) return;
    isRequest = true;
    Track("Red2SendConvertGoldMsg");
    engine::Handle<Red2ConvertGoldWindow> self(this);
    std::make_shared<CGConvertGold>()
        ->SendMessage(5000)
        .OnReply([self](GCConvertGold& reply) {
            // What the server granted is booked even when the window has gone.
            reply.HandleResult();
            Red2ConvertGoldWindow* window = self.Get();
            if (!window) return;
            window->isRequest = false;
            window->Refresh();
            Windows::Close("Red2ConvertGoldWindow");
        })
        .OnError([self] {
            // The window stays open after an error, so clearing the flag lets the player try
            // again.
            if (Red2ConvertGoldWindow* window = self.Get()) window->isRequest = false;
        });
}

}  // namespace vumo::cashRedPacket
