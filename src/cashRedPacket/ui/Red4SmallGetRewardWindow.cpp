/*
 * Shows a reward already won and offers to double it for a rewarded video. The amounts come from
 * the window's parameters, while the doubled result comes from the server's reply, which updates
 * the login record, closes this window and opens a second pop-up with the text. The close button
 * and the finished doubling both end in OnClose, where the reward flight and the caller's close
 * action run. The delayed close button, the video and the reply all work through a handle, because
 * each may finish after the window is gone.
 */
#include "cashRedPacket/ui/Red4SmallGetRewardWindow.h"

#include <cmath>

#include "ads/AdShowListener.h"
#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketUtils.h"
#include "cashRedPacket/ui/Red2GetCashRewardWindow.h"
#include "cashRedPacket/ui/Red4UiShared.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"
#include "platform/Red2AndroidUtils.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

void Red4SmallGetRewardWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("closeBtn", closeBtn);
    v.Field("getBtn", getBtn);
    v.Field("redRewardObj", redRewardObj);
    v.Field("redRewardNum", redRewardNum);
    v.Field("fuLiRewardObj", fuLiRewardObj);
    v.Field("fuLiRewardNum", fuLiRewardNum);
}

void Red4SmallGetRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red4SmallGetRewardWindowCtrl* c = ctrl();
    engine::Handle<Red4SmallGetRewardWindow> self(this);
    // Hidden before the routine starts, which shows it again after kCloseDelaySeconds.
    SetActive(c->closeBtn, false);
    c->closeBtn->onClick.AddListener([self] {
        if (Red4SmallGetRewardWindow* w = self.Get()) w->CloseWindow();
    });
    c->getBtn->onClick.AddListener([self] {
        if (Red4SmallGetRewardWindow* w = self.Get()) w->OnGetClick();
    });
    c->StartRoutine(ShowCloseLater(self), "Red4SmallGetRewardWindow.ShowClose");
}

// Static and given a handle by value: the coroutine keeps its own copy across the wait and never
// touches a window that has gone.
engine::Routine Red4SmallGetRewardWindow::ShowCloseLater(
    engine::Handle<Red4SmallGetRewardWindow> window) {
    co_await engine::WaitRealSeconds{kCloseDelaySeconds};
    // Both are checked again after the wait, since the window may have closed or lost its controls
    // meanwhile.
    if (Red4SmallGetRewardWindow* w = window.Get(); w && w->ctrl())
        SetActive(w->ctrl()->closeBtn, true);
}

void Red4SmallGetRewardWindow::OnCreated() {
    Red4SmallGetRewardWindowCtrl* c = ctrl();
    const Red2GetCashRewardParams* p = params();
    if (!c || !p) return;
    // Each reward line is switched on its own, so a reward of welfare points alone leaves the
    // money line hidden.
    SetActive(c->fuLiRewardObj, p->fuLiReward > 0);
    // Points are rounded to a whole number, halves away from zero: 12.5 shows as "+13福利值".
    if (p->fuLiReward > 0)
        SetText(c->fuLiRewardNum, engine::Str("+", int64_t(std::llround(p->fuLiReward)), "福利值"));
    SetActive(c->redRewardObj, p->money > 0);
    if (p->money > 0) SetText(c->redRewardNum, red4ui::RewardText(p->money, p->bonusType));
}

void Red4SmallGetRewardWindow::CloseWindow() {
    if (GameUIManager* windows = GameUIManager::Peek())
        if (windows->GetUI<Red4SmallGetRewardWindow>() == this)
            windows->CloseUI<Red4SmallGetRewardWindow>();
}

void Red4SmallGetRewardWindow::OnGetClick() {
    const Red2GetCashRewardParams* p = params();
    if (!p || isDoubling) return;
    Red2AndroidUtils::Instace().ShowTips(Red2GetCashRewardWindow::kDoubleVideoTips, 0);
    // Copied now because the parameters belong to the window, which may be gone when the video
    // closes.
    const DoubleRewardType type = p->RewardType;
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    engine::Handle<Red4SmallGetRewardWindow> self(this);
    listener->onCloseListener = [self, type](const std::string&, double) {
        Red4SmallGetRewardWindow* w = self.Get();
        if (w) {
            // isDoubling is raised only when a video closes, so a second video that began earlier
            // is stopped here and one doubling is sent.
            if (w->isDoubling) return;
            w->isDoubling = true;
        }
        // Sent even without a window, so a watched video still earns its doubling.
        std::make_shared<CGDoubleReward>(int(type))
            ->SendMessage(5000)
            .OnReply([self](GCDoubleReward& reply) { ReceiveDoubleReward(self, reply); })
            .OnError([self] {
                // Lets the player try again after a failed request; the window stays open.
                if (Red4SmallGetRewardWindow* window = self.Get()) window->isDoubling = false;
            });
    };
    RedPacketGlobalConfig::ShowRewardAD(
        engine::Str(Red2GetCashRewardWindow::kDoublePlacementPrefix, DoubleRewardTypeName(type)),
        std::move(listener), true);
}

// Static so that the reply is applied with or without the window.
void Red4SmallGetRewardWindow::ReceiveDoubleReward(engine::Handle<Red4SmallGetRewardWindow> window,
                                                   const GCDoubleReward& reply) {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr;
    // The closing flight broadcasts only when the window still shows money; otherwise here.
    const Red2GetCashRewardParams* p = window ? window->params() : nullptr;
    // With money 0 and 5 welfare points there is no money to fly, so the balances are broadcast at
    // once; with money 0.5 they are stored silently and left to the flight.
    const bool broadcast = !p || !(p->money > 0);
    if (login) {
        // Must come before CloseWindow below, so that the closing flight finds the new balances.
        login->SetCurrentMoney(reply.currentMoney, broadcast);
        login->SetCurrentGold(reply.currentGold, broadcast);
    }
    std::string text = "获得翻倍奖励 +";
    // Type 1 is counted in whole coins, anything else in yuan with two decimals: 30 reads "30金币"
    // and 1.5 reads "1.50元".
    if (double amount = reply.GetRewardNum(); amount > 0)
        text += reply.bonusType == 1 ? engine::Str(int64_t(std::llround(amount)), "金币")
                                     : engine::Format("{0:F2}元", amount);
    if (reply.exp > 0) {
        text += engine::Str(" ", RedPacketUtils::GetMoneySHow(reply.exp), "点福利值");
        if (login) {
            login->SetWelfareLevel(reply.welfareLevel);
            login->TakeWelfareExp(reply.welfareExp, true);
        }
    }
    if (Red4SmallGetRewardWindow* w = window.Get()) {
        w->isDoubling = false;
        w->CloseWindow();
    }
    // Opened after this window has closed, and also when it was gone before the reply came.
    uiframework::Windows::Open(
        "Red2GetADRewardWindow",
        Red2GetADRewardWindowParameter{.bounusType = reply.bonusType, .contentDesc = text});
}

void Red4SmallGetRewardWindow::OnClose() {
    WindowBase::OnClose();
    const Red2GetCashRewardParams* p = params();
    if (!p) return;
    // Flies the amount this window was opened with; the doubled sum appears only in the next
    // pop-up's text.
    red4ui::FlyReward(p->money, p->bonusType);
    // The action is optional, and an empty std::function would throw when called.
    if (p->closeAction) p->closeAction();
}

}  // namespace vumo::cashRedPacket
