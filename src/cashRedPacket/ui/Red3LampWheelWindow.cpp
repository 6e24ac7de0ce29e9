/*
 * Takes one lamp-wheel draw from request to payout. SendDraw asks the server, OnReply books the
 * counts, ShowDraw parks the payout in pending_ and starts the spin, UpdateSpin steps it, and
 * HandOver books the prize and reveals it after a delay. pending_ marks a draw that is still
 * unsettled: HandOver and OnClose both move it out, so whichever comes first handles it and the
 * other finds it empty. Callbacks hold a Handle to the window but share ownership of the payout,
 * so a draw can outlive its window.
 */
#include "cashRedPacket/ui/Red3LampWheelWindow.h"

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/LotteryMessages.h"
#include "cashRedPacket/ui/Red3Get100Window.h"
#include "cashRedPacket/ui/Red3Get88Window.h"
#include "cashRedPacket/ui/Red3GetTenRewardWindow.h"
#include "cashRedPacket/ui/Red3State.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;
using vumo::uiframework::OnClick;
using vumo::uiframework::SetText;

template <class Self, class CtrlT>
void Red3LampWheelWindow<Self, CtrlT>::StartWheel() {
    CtrlT* c = this->ctrl();
    Red3WheelSpin::StartLamps(*c, c->lightList.Get(), c->lightSprite, c->noLightSprite);
    OnClick(c->closeBtn, &self(), &Self::CloseWindow);
    engine::Handle<Self> handle(&self());
    c->AddUpdateAction([handle] {
        if (handle) handle->UpdateSpin();
    });
    // Filled in at once, because the next text comes only with a matching countEvent.
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    SetText(c->remainTimeText,
            "活动剩余时间:" + Red3State::TimerText(manager ? Self::Timer(*manager) : nullptr));
    countConnection_ = GlobalRedPacketManager::countEvent.Subscribe([handle](const CountData& d) {
        if (handle) handle->OnCount(d);
    });
}

template <class Self, class CtrlT>
void Red3LampWheelWindow<Self, CtrlT>::OnCount(const CountData& data) {
    // countEvent carries other timers too; without this test their end would close this window.
    if (data.countType != Self::kCountType) return;
    SetText(this->ctrl()->remainTimeText, "活动剩余时间:" + data.countStr);
    if (data.isCountOver || data.remainSeconds <= 0) CloseNow();
}

template <class Self, class CtrlT>
bool Red3LampWheelWindow<Self, CtrlT>::IsOpen() const {
    GameUIManager* windows = GameUIManager::Peek();
    // Compares the instance, not just the type: an older object of the same class must not pass
    // for the window now open.
    return windows && windows->GetUI<Self>() == static_cast<const Self*>(this);
}

template <class Self, class CtrlT>
void Red3LampWheelWindow<Self, CtrlT>::CloseNow() {
    // CloseUI goes by type, so the identity check keeps a replaced instance from closing its
    // successor.
    if (IsOpen()) GameUIManager::Peek()->CloseUI<Self>();
}

template <class Self, class CtrlT>
void Red3LampWheelWindow<Self, CtrlT>::SendDraw() {
    isRequest = true;
    // The number ties a late callback to its own request. If request 1 times out and request 2 is
    // sent, an error of request 1 finds requestNumber_ at 2 and leaves isRequest set.
    const int number = ++requestNumber_;
    engine::Handle<Self> handle(&self());
    std::make_shared<CGRed3Lottery>(Self::kPlayType)
        ->SendMessage(5000)
        .OnReply([handle](GCRed3Lottery& reply) {
            // Copied into shared ownership, since the payout needs the reply through the spin and
            // the delayed reveal, long after this callback has returned.
            OnReply(handle, std::make_shared<GCRed3Lottery>(reply));
        })
        .OnError([handle, number] {
            if (handle && handle->requestNumber_ == number) handle->isRequest = false;
        });
    // Neither reply nor error may come (a transport fault): the window must not stay blocked.
    engine::Tweens::DelayedCall(
        kRequestTimeoutSeconds,
        [handle, number] {
            if (handle && handle->requestNumber_ == number && handle->isRequest) {
                engine::Log::Warning(
                    engine::Str(Self::kName, ": draw request unanswered, window released"));
                handle->isRequest = false;
            }
        },
        true);
}

// Static and given a Handle, so that it also does its work for a window that is gone. The counts
// belong to the login data and are therefore taken before the window is looked at.
template <class Self, class CtrlT>
void Red3LampWheelWindow<Self, CtrlT>::OnReply(engine::Handle<Self> window,
                                               std::shared_ptr<GCRed3Lottery> reply) {
    // A reply for another draw is dropped before it can touch the counts, but the window is still
    // released for a new try.
    if (reply->playType != Self::kPlayType) {
        engine::Log::Warning(engine::Str(Self::kName, ": reply of play type ", reply->playType));
        if (window) window->isRequest = false;
        return;
    }
    GCNewLogin* login = Red3State::Login();
    if (login) Self::TakeCounts(*login, *reply);
    Self* w = window.Get();
    if (w) w->isRequest = false;
    if (!w || !w->IsOpen()) {
        // The window went before its reply: the draw is paid all the same.
        if (login) Self::TakeStanding(*login, *reply);
        std::make_shared<Red3DrawPayout>(reply)->PayUnseen();
        return;
    }
    w->ShowDraw(reply);
    w->RefreshAfterDraw();
}

template <class Self, class CtrlT>
void Red3LampWheelWindow<Self, CtrlT>::ShowDraw(std::shared_ptr<GCRed3Lottery> reply) {
    int areaId = -1;
    if (!Self::FirstArea(*reply, areaId)) {
        // Nothing to stop on: the balance is taken and told at once.
        engine::Log::Warning(engine::Str(Self::kName, ": reply without a result list"));
        std::make_shared<Red3DrawPayout>(reply)->PayUnseen();
        return;
    }
    // pending_ has to be set before the spin starts: if Start leaves isStart false, no step will
    // report an end, and HandOver is called right here and needs the payout.
    pending_ = std::make_shared<Red3DrawPayout>(reply);
    spin.Start(areaId);
    if (!spin.isStart) HandOver();
}

template <class Self, class CtrlT>
void Red3LampWheelWindow<Self, CtrlT>::UpdateSpin() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // Checked on every update, so the window also closes when no countEvent arrives to announce
    // the end.
    if (!manager || Red3State::RemainSeconds(Self::Timer(*manager)) <= 0) {
        // Opened after the end, or the timer is gone: nothing to draw here.
        CloseNow();
        return;
    }
    if (spin.Step(engine::Time::deltaTime())) HandOver();
}

template <class Self, class CtrlT>
void Red3LampWheelWindow<Self, CtrlT>::HandOver() {
    std::shared_ptr<Red3DrawPayout> payout = std::move(pending_);
    // Empty means this draw has already been taken over, so a second call does nothing.
    if (!payout) return;
    // Stays true for the kHandOverSeconds between the end of the spin and the reveal. Money and
    // standing are booked now, ahead of that delay.
    isGetReward = true;
    payout->TakeMoney();
    if (GCNewLogin* login = Red3State::Login()) Self::TakeStanding(*login, *payout->reply);
    self().RefreshAfterHandOver();
    engine::Handle<Self> handle(&self());
    // The delayed reveal holds the draw, not the window.
    engine::Tweens::DelayedCall(
        kHandOverSeconds,
        [handle, payout] {
            // Cleared whenever the object still exists, even if it is no longer the open window
            // and the payout goes to PayUnseen.
            if (Self* w = handle.Get()) w->isGetReward = false;
            if (handle && handle->IsOpen())
                Red3GetTenRewardWindow::Show(payout);
            else
                payout->PayUnseen();
        },
        true);
}

template <class Self, class CtrlT>
void Red3LampWheelWindow<Self, CtrlT>::OnClose() {
    vumo::uiframework::WindowBase::OnClose();
    countConnection_.Release();
    if (this->ctrl()) this->ctrl()->AddUpdateAction(nullptr);
    // A spin cut short (a close or the countdown's end) is paid now.
    if (std::shared_ptr<Red3DrawPayout> payout = std::move(pending_)) {
        spin.isStart = false;
        if (GCNewLogin* login = Red3State::Login()) Self::TakeStanding(*login, *payout->reply);
        payout->PayUnseen();
    }
}

// The template bodies live in this source file, so other files can link only to the instantiations
// listed here; a further lamp-wheel window needs its own line.
template class Red3LampWheelWindow<Red3Get88Window, Red3Get88WindowCtrl>;
template class Red3LampWheelWindow<Red3Get100Window, Red3Get100WindowCtrl>;

}  // namespace vumo::cashRedPacket
