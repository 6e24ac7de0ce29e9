#include "cashRedPacket/ui/Red3Get100Window.h"

#include <cmath>

#include "ads/AdManager.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/LotteryMessages.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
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
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

void Red3Get100WindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("closeBtn", closeBtn);
    v.Field("startBtn", startBtn);
    v.Field("rewardList", rewardList);
    v.Field("lightList", lightList);
    v.Field("lightSprite", lightSprite);
    v.Field("noLightSprite", noLightSprite);
    v.Field("countTips", countTips);
    v.Field("progressValue", progressValue);
    v.Field("progressText", progressText);
    v.Field("remainTimeText", remainTimeText);
    v.Field("startBtnTips", startBtnTips);
    v.Field("guideHand", guideHand);
}

void Red3Get100Window::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    using VumoGames::ad::AdManager;
    if (AdManager::IsInstantiated())
        if (AdManager* ads = AdManager::Instance(); ads && ads->isShowingNative) ads->hideNative();
    Red3State::Track("OpenRed3Get100Window");
    Red3Get100WindowCtrl* c = ctrl();
    Red3WheelSpin::StartLamps(*c, c->lightList.Get(), c->lightSprite, c->noLightSprite);
    OnClick(c->closeBtn, this, &Red3Get100Window::CloseWindow);
    spin.TakeCells<Red3Wheel100Item>(c->rewardList.Get(), GCInitModel::gcInitModel().singleBDraw);
    OnClick(c->startBtn, this, &Red3Get100Window::RequestMsg);
    engine::Handle<Red3Get100Window> self(this);
    c->AddUpdateAction([self] {
        if (self) self->UpdateSpin();
    });
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    SetText(c->remainTimeText,
            "活动剩余时间:" + Red3State::TimerText(manager ? manager->red3100CountData : nullptr));
    countConnection_ = GlobalRedPacketManager::countEvent.Subscribe([self](const CountData& d) {
        if (self) self->OnCount(d);
    });
}

void Red3Get100Window::RefreshData() {
    RefreshTexts();
}

void Red3Get100Window::RefreshTexts() {
    Red3Get100WindowCtrl* c = ctrl();
    GCNewLogin* login = Red3State::Login();
    if (!c || !login) return;
    if (login->totalUseSingleBCount > 0) {
        SetText(c->startBtnTips, "抽10次");
        SetActive(c->guideHand, !Red3State::Is100UseOver() && login->singleBSurplusCount > 9);
    } else {
        SetText(c->startBtnTips, "立即抽奖");
        SetActive(c->guideHand, true);
    }
    const double stars = std::isfinite(login->singleBCurLuckyStar) ? login->singleBCurLuckyStar : 0;
    if (engine::Image* bar = c->progressValue.Get()) bar->fillAmount = float(stars / 100.0);
    SetText(c->progressText, engine::Str(int64_t(std::floor(stars)), "/100"));
    const int limit = Red3State::Max100DrawCount();
    SetText(
        c->countTips,
        engine::Format("每观看一次广告可累计一次抽奖机会，已累计：<color=#E3CD43>{0}</color>次\n<"
                       "color=#E3CD43>每日可抽取{1}次，今日剩余{2}次</color>",
                       login->singleBSurplusCount, limit, limit - login->todayUsedSingleBCount));
}

void Red3Get100Window::OnCount(const CountData& data) {
    if (data.countType != CountType::Get100Plane) return;
    SetText(ctrl()->remainTimeText, "活动剩余时间:" + data.countStr);
    if (data.isCountOver || data.remainSeconds <= 0) CloseWindow();
}

void Red3Get100Window::CloseWindow() {
    GameUIManager* windows = GameUIManager::Peek();
    if (windows && windows->GetUI<Red3Get100Window>() == this) windows->CloseUI<Red3Get100Window>();
}

void Red3Get100Window::RequestMsg() {
    GCNewLogin* login = Red3State::Login();
    if (!login) return;
    if (Red3State::Is100UseOver()) {
        RedPacketGlobalConfig::ShowTips("今日次数已用尽");
        return;
    }
    if (login->totalUseSingleBCount > 0 && login->singleBSurplusCount <= 9) {
        RedPacketGlobalConfig::ShowTips("抽奖次数不足，请观看广告获得抽奖次数");
        return;
    }
    if (IsBusy()) return;
    Red3State::Track("Red3Get100PlayBtnClick");
    isRequest = true;
    const int number = ++requestNumber_;
    engine::Handle<Red3Get100Window> self(this);
    std::make_shared<CGRed3Lottery>(kPlayType)
        ->SendMessage(5000)
        .OnReply(
            [self](GCRed3Lottery& reply) { OnReply(self, std::make_shared<GCRed3Lottery>(reply)); })
        .OnError([self, number] {
            if (self && self->requestNumber_ == number) self->isRequest = false;
        });
    engine::Tweens::DelayedCall(
        kRequestTimeoutSeconds,
        [self, number] {
            if (self && self->requestNumber_ == number) self->isRequest = false;
        },
        true);
}

void Red3Get100Window::OnReply(engine::Handle<Red3Get100Window> window,
                               std::shared_ptr<GCRed3Lottery> reply) {
    if (reply->playType != kPlayType) {
        engine::Log::Warning(engine::Str("Red3Get100Window: reply of play type ", reply->playType));
        if (window) window->isRequest = false;
        return;
    }
    GCNewLogin* login = Red3State::Login();
    if (login) {
        login->todayUsedSingleBCount = reply->todayUsedSingleBCount;
        login->totalUseSingleBCount = reply->totalUseSingleBCount;
        login->SetSingleBSurplusCount(reply->singleBSurplusCount);
    }
    Red3Get100Window* w = window.Get();
    const bool open =
        w && GameUIManager::Peek() && GameUIManager::Peek()->GetUI<Red3Get100Window>() == w;
    if (!open) {
        if (login && std::isfinite(reply->singleBCurLuckyStar))
            login->singleBCurLuckyStar = reply->singleBCurLuckyStar;
        std::make_shared<Red3DrawPayout>(reply)->PayUnseen();
        if (w) w->isRequest = false;
        return;
    }
    w->isRequest = false;
    w->ShowDraw(reply);
    w->RefreshTexts();
}

void Red3Get100Window::ShowDraw(std::shared_ptr<GCRed3Lottery> reply) {
    auto results = reply->FindResultBList();
    if (!results) {
        engine::Log::Warning("Red3Get100Window: reply without a result list");
        std::make_shared<Red3DrawPayout>(reply)->PayUnseen();
        return;
    }
    pending_ = std::make_shared<Red3DrawPayout>(reply);
    spin.Start(results->empty() ? -1 : results->front().areaId);
    if (!spin.isStart) HandOver();
}

void Red3Get100Window::UpdateSpin() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager || Red3State::RemainSeconds(manager->red3100CountData) <= 0) {
        CloseWindow();
        return;
    }
    if (spin.Step(engine::Time::deltaTime())) HandOver();
}

void Red3Get100Window::HandOver() {
    std::shared_ptr<Red3DrawPayout> payout = std::move(pending_);
    if (!payout) return;
    isGetReward = true;
    payout->TakeMoney();
    if (GCNewLogin* login = Red3State::Login())
        if (std::isfinite(payout->reply->singleBCurLuckyStar))
            login->singleBCurLuckyStar = payout->reply->singleBCurLuckyStar;
    RefreshTexts();
    engine::Handle<Red3Get100Window> self(this);
    engine::Tweens::DelayedCall(
        kHandOverSeconds,
        [self, payout] {
            if (Red3Get100Window* w = self.Get()) w->isGetReward = false;
            if (self && GameUIManager::Peek() &&
                GameUIManager::Peek()->GetUI<Red3Get100Window>() == self.Get())
                Red3GetTenRewardWindow::Show(payout);
            else
                payout->PayUnseen();
        },
        true);
}

void Red3Get100Window::OnClose() {
    WindowBase::OnClose();
    countConnection_.Release();
    if (ctrl()) ctrl()->AddUpdateAction(nullptr);
    if (std::shared_ptr<Red3DrawPayout> payout = std::move(pending_)) {
        spin.isStart = false;
        if (GCNewLogin* login = Red3State::Login())
            if (std::isfinite(payout->reply->singleBCurLuckyStar))
                login->singleBCurLuckyStar = payout->reply->singleBCurLuckyStar;
        payout->PayUnseen();
    }
}

}  // namespace vumo::cashRedPacket
