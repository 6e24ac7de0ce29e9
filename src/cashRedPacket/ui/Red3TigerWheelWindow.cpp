/*
 * Runs one spin paid for by an ad: Play checks the day's limit and the ad, the ad's close callback
 * sends the lottery request, and OnReply credits the login record and splits the prize into three
 * digits. DoRotate starts the reels one after another, each reports to GetReward, and the third
 * report starts the money flight, whose end closes the window. The money is thus booked before the
 * reels turn, and the animation only delays its display. Callbacks hold a Handle, since the window
 * may be gone when they run.
 */
#include "cashRedPacket/ui/Red3TigerWheelWindow.h"

#include <cmath>

#include "ads/AdManager.h"
#include "ads/AdShowListener.h"
#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/LotteryMessages.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red3888CheckPlane.h"
#include "cashRedPacket/ui/Red3State.h"
#include "cashRedPacket/ui/Red3WheelSpin.h"
#include "cashRedPacket/ui/RedPacketRedMoveManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;
using vumo::uiframework::SetActive;

void Red3TigerWheelWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("FirstRotateItem", FirstRotateItem);
    v.Field("SecondRotateItem", SecondRotateItem);
    v.Field("ThirdRotateItem", ThirdRotateItem);
    v.Field("startBtn", startBtn);
    v.Field("DelayCloseBtn", DelayCloseBtn);
    v.Field("lightList", lightList);
    v.Field("lightSprite", lightSprite);
    v.Field("noLightSprite", noLightSprite);
    v.Field("redPacketFlyStartPos", redPacketFlyStartPos);
}

void Red3TigerWheelWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    using VumoGames::ad::AdManager;
    if (AdManager::IsInstantiated())
        if (AdManager* ads = AdManager::Instance(); ads && ads->isShowingNative) ads->hideNative();
    // OnClose sets this back to true; the two must stay paired, or the checker stays paused after
    // the window is gone.
    Red3888CheckPlane::needCheck = false;
    Red3State::Track("OpenRed3TigerWheelWindow");
    Red3TigerWheelWindowCtrl* c = ctrl();
    Red3WheelSpin::StartLamps(*c, c->lightList.Get(), c->lightSprite, c->noLightSprite);
    engine::Handle<Red3TigerWheelWindow> self(this);
    if (RedPacketDelayCloseBtn* close = c->DelayCloseBtn.Get()) {
        close->AddCloseAction([self] {
            if (self) self->CloseWindow();
        });
        close->StartCount(3);
    }
    vumo::uiframework::OnClick(c->startBtn, this, &Red3TigerWheelWindow::Play);
    // -1 puts a question mark on each reel. The first reel has the most extra turns and starts
    // last, the third has the fewest and starts first, which spreads out their stops.
    if (Red3TigerNumRotate* r = c->FirstRotateItem.Get()) r->Init(-1, 3, 8000);
    if (Red3TigerNumRotate* r = c->SecondRotateItem.Get()) r->Init(-1, 2, 7000);
    if (Red3TigerNumRotate* r = c->ThirdRotateItem.Get()) r->Init(-1, 1, 6000);
    if (RedPacketGlobalConfig::open888WindowAction) RedPacketGlobalConfig::open888WindowAction();
}

void Red3TigerWheelWindow::OnClose() {
    WindowBase::OnClose();
    Red3888CheckPlane::needCheck = true;
    if (RedPacketGlobalConfig::close888WindowAction) RedPacketGlobalConfig::close888WindowAction();
}

void Red3TigerWheelWindow::CloseWindow() {
    GameUIManager* windows = GameUIManager::Peek();
    // Closes only while the manager's current window is this one, so a late callback of an old
    // window leaves a newly opened one alone.
    if (windows && windows->GetUI<Red3TigerWheelWindow>() == this)
        windows->CloseUI<Red3TigerWheelWindow>();
}

// A missing reel counts as stopped here, just as DoRotate reports it finished at once.
bool Red3TigerWheelWindow::CanRotate() const {
    Red3TigerWheelWindowCtrl* c = ctrl();
    if (!c || isRequest) return false;
    for (Red3TigerNumRotate* r :
         {c->FirstRotateItem.Get(), c->SecondRotateItem.Get(), c->ThirdRotateItem.Get()})
        if (r && !r->isRotateOver()) return false;
    return true;
}

void Red3TigerWheelWindow::Play() {
    // Set when a prize is accepted and not cleared again, so a window gives one spin; after a
    // failed request the player can still try again.
    if (spun_) return;
    if (!Red3888CheckPlane::isOpen()) {
        RedPacketGlobalConfig::ShowTips("今日次数已达上限");
        return;
    }
    Red3State::Track("Red3TigerWheelWindowPlay");
    if (!Red3888CheckPlane::CanShowPricedInterstitial()) {
        RedPacketGlobalConfig::ShowTips("广告还未准备好,请稍后再试");
        return;
    }
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    engine::Handle<Red3TigerWheelWindow> self(this);
    // The ad view is counted even if the window has gone, while the draw is requested only for a
    // living window.
    listener->onCloseListener = [self](const std::string&, double price) {
        if (Red3TigerWheelWindow* w = self.Get()) w->RequestMsg();
        CGADCount::SendStaticMessage(price, true, 1, 1, nullptr);
    };
    RedPacketGlobalConfig::ShowInterstitialAD(kAdPosition, listener);
}

void Red3TigerWheelWindow::RequestMsg() {
    // Tested again because time has passed since the click, and another request or spin may have
    // begun while the ad was up.
    if (!CanRotate() || spun_) return;
    isRequest = true;
    engine::Handle<Red3TigerWheelWindow> self(this);
    std::make_shared<CGRed3Lottery>(kPlayType)
        ->SendMessage(5000)
        .OnReply([self](GCRed3Lottery& reply) { OnReply(self, reply); })
        .OnError([self] {
            // Without this reset CanRotate would stay false after a failed request and block later
            // tries.
            if (self) self->isRequest = false;
        });
}

// Static with a handle, because a reply that arrives after the window has closed must still credit
// the login record; only the reels need the window.
void Red3TigerWheelWindow::OnReply(engine::Handle<Red3TigerWheelWindow> window,
                                   const GCRed3Lottery& reply) {
    Red3TigerWheelWindow* w = window.Get();
    // Cleared before the play type is checked, so a rejected reply does not block the next
    // request.
    if (w) w->isRequest = false;
    if (reply.playType != kPlayType) {
        engine::Log::Warning(
            engine::Str("Red3TigerWheelWindow: reply of play type ", reply.playType));
        return;
    }
    GCNewLogin* login = Red3State::Login();
    Red3TigerWheelWindowCtrl* c = w ? w->ctrl() : nullptr;
    if (login) {
        // Shown by the flight when the reels run; told at once otherwise.
        login->SetCurrentMoney(reply.currentMoney, !c);
        login->todayCapsuleCount += 1;
    }
    if (!c) return;
    // Rounded to hundredths before the split: 1.15 * 100 can land just under 115, and cutting it
    // off would show 1.14. A prize that is not finite becomes -1 and takes the error branch.
    const double fen = std::isfinite(reply.redMoney) ? std::round(reply.redMoney * 100) : -1;
    if (fen < 0 || fen > 999) {
        // Three reels show 0.00 to 9.99 yuan only.
        engine::Log::Error(
            engine::Str("Red3TigerWheelWindow: prize out of range ", reply.redMoney));
        // No reels and no flight follow, so the new balance is announced here, and the player gets
        // the close button back.
        GCNewLogin::currMoneyChange.BroadCastEvent();
        if (RedPacketDelayCloseBtn* close = c->DelayCloseBtn.Get()) close->ShowClose();
        return;
    }
    // 507 gives the digits 5, 0 and 7, shown as 5.07.
    const int h = int(fen);
    w->one = h / 100;
    w->two = (h / 10) % 10;
    w->three = h % 10;
    w->spun_ = true;
    // From here the spin ends by closing the window itself, so starting and closing by hand are
    // both taken away.
    vumo::uiframework::SetInteractable(c->startBtn, false);
    SetActive(c->DelayCloseBtn, false);
    c->StartRoutine(DoRotate(window), "Red3TigerWheelWindow.DoRotate");
}

engine::Routine Red3TigerWheelWindow::DoRotate(engine::Handle<Red3TigerWheelWindow> window) {
    Red3TigerWheelWindow* w = window.Get();
    if (!w) co_return;
    engine::Log::Info(engine::Str(w->one, ".", w->two, w->three));
    w->overCount = 0;
    // Rebuilt from the digits, so the amount in the final tip matches the reels.
    w->redMoney = float(w->one) + 0.1f * float(w->two) + 0.01f * float(w->three);
    auto spin = [window](engine::Ref<Red3TigerNumRotate> Red3TigerWheelWindowCtrl::*reel,
                         int digit) {
        Red3TigerWheelWindow* win = window.Get();
        Red3TigerWheelWindowCtrl* ctrl = win ? win->ctrl() : nullptr;
        Red3TigerNumRotate* r = ctrl ? (ctrl->*reel).Get() : nullptr;
        auto done = [window] {
            if (Red3TigerWheelWindow* x = window.Get()) x->GetReward();
        };
        // GetReward waits for three reports, so a missing reel must report too or the window would
        // never finish.
        if (r)
            r->DoRotate(digit, done);
        else
            done();
    };
    spin(&Red3TigerWheelWindowCtrl::ThirdRotateItem, w->three);
    co_await engine::WaitSeconds{roateInterval};
    // The window may have closed during the wait, so the handle is read again after each co_await
    // before w is used.
    if (!(w = window.Get())) co_return;
    spin(&Red3TigerWheelWindowCtrl::SecondRotateItem, w->two);
    co_await engine::WaitSeconds{roateInterval};
    if (!(w = window.Get())) co_return;
    spin(&Red3TigerWheelWindowCtrl::FirstRotateItem, w->one);
}

void Red3TigerWheelWindow::GetReward() {
    // The first two reports only count; testing for exactly 3 also makes a further report do
    // nothing.
    if (++overCount != 3) return;
    engine::Handle<Red3TigerWheelWindow> self(this);
    // Built now and captured by value, so the tip can still be shown if the window is gone when
    // the flight ends.
    const std::string tips =
        engine::Str("恭喜获得", engine::Format("{0:F2}", double(redMoney)), "元");
    auto end = [self, tips] {
        RedPacketGlobalConfig::ShowTips(tips);
        if (Red3TigerWheelWindow* w = self.Get()) w->CloseWindow();
    };
    if (RedPacketRedMoveManager* flight = RedPacketRedMoveManager::Instance())
        flight->AddMoney(end);
    else {
        // OnReply left the announcement of the new balance to the flight, so without one it is
        // made here.
        GCNewLogin::currMoneyChange.BroadCastEvent();
        end();
    }
}

}  // namespace vumo::cashRedPacket
