#include "cashRedPacket/ui/Red3Get88Window.h"

#include <cmath>

#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/LotteryMessages.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketUtils.h"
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

namespace {
constexpr engine::Color kCountColor{0, 0.498f, 0.592f, 1};
constexpr engine::Color kGrey{0.6f, 0.6f, 0.6f, 1};

void SetColor(const engine::Ref<engine::Text>& text, engine::Color color) {
    if (engine::Text* t = text.Get()) t->color = color;
}
}  // namespace

void Red3Get88WindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("closeBtn", closeBtn);
    v.Field("startBtn", startBtn);
    v.Field("cashBtn", cashBtn);
    v.Field("goGetCountBtn", goGetCountBtn);
    v.Field("lightSprite", lightSprite);
    v.Field("noLightSprite", noLightSprite);
    v.Field("lightList", lightList);
    v.Field("rewardList", rewardList);
    v.Field("balanceText", balanceText);
    v.Field("remainTimeText", remainTimeText);
    v.Field("lotteryCountText", lotteryCountText);
    v.Field("lotteryCountTipsText", lotteryCountTipsText);
    v.Field("red3GuideHand", red3GuideHand);
}

void Red3Get88Window::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red3Get88WindowCtrl* c = ctrl();
    Red3WheelSpin::StartLamps(*c, c->lightList.Get(), c->lightSprite, c->noLightSprite);
    OnClick(c->closeBtn, this, &Red3Get88Window::CloseWindow);
    spin.TakeCells<Red3Wheel88Item>(c->rewardList.Get(), GCInitModel::gcInitModel().singleADraw);
    for (size_t i = 0; i < spin.CellCount(); ++i)
        if (auto* cell = dynamic_cast<Red3Wheel88Item*>(spin.Cell(i)))
            cell->ShowTips(i == 0 && cell->GetTemplate().bonusType == 2);
    OnClick(c->startBtn, this, &Red3Get88Window::RequestResult);
    OnClick(c->cashBtn, this, &Red3Get88Window::OnCashBtnPressed);
    OnClick(c->goGetCountBtn, this, &Red3Get88Window::OnGoGetCount);
    engine::Handle<Red3Get88Window> self(this);
    c->AddUpdateAction([self] {
        if (self) self->UpdateSpin();
    });
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    SetText(c->remainTimeText,
            "活动剩余时间:" + Red3State::TimerText(manager ? manager->red388CountData : nullptr));
    countConnection_ = GlobalRedPacketManager::countEvent.Subscribe([self](const CountData& d) {
        if (self) self->OnCount(d);
    });
}

void Red3Get88Window::RefreshData() {
    RefreshBalance();
    RefreshCounts();
}

void Red3Get88Window::RefreshBalance() {
    GCNewLogin* login = Red3State::Login();
    if (!login || !ctrl()) return;
    SetText(ctrl()->balanceText,
            engine::Format("累计现金：{0}元/88元",
                           RedPacketUtils::GetMoneySHow(login->singleACurrentMoney)));
}

void Red3Get88Window::RefreshCounts() {
    Red3Get88WindowCtrl* c = ctrl();
    GCNewLogin* login = Red3State::Login();
    if (!c || !login) return;
    SetColor(c->lotteryCountTipsText, kCountColor);
    SetColor(c->lotteryCountText, kCountColor);
    engine::Image* startImage =
        c->startBtn ? c->startBtn->gameObject().GetComponent<engine::Image>() : nullptr;
    if (startImage) startImage->color = engine::Color::White();
    if (login->totalUseSingleACount == 0) {
        SetText(c->lotteryCountTipsText, "立即抽奖");
        SetText(c->lotteryCountText, "抽奖次数：1/1");
        SetActive(c->red3GuideHand, true);
        return;
    }
    SetText(c->lotteryCountTipsText, "十连抽");
    SetText(c->lotteryCountText, engine::Str("抽奖次数：", login->singleASurplusCount, "/10"));
    SetActive(c->red3GuideHand, login->singleASurplusCount > 9);
    if (Red3State::Is88UseOver()) {
        SetText(c->lotteryCountText,
                engine::Str("每日最高抽奖", Red3State::MaxSingle88DrawCount(), "次"));
        if (startImage) startImage->color = kGrey;
        SetActive(c->red3GuideHand, false);
        SetColor(c->lotteryCountTipsText, engine::Color::White());
        SetColor(c->lotteryCountText, engine::Color::White());
    }
}

void Red3Get88Window::OnCount(const CountData& data) {
    if (data.countType != CountType::Get88Plane) return;
    SetText(ctrl()->remainTimeText, "活动剩余时间:" + data.countStr);
    if (data.isCountOver || data.remainSeconds <= 0) CloseNow();
}

void Red3Get88Window::CloseWindow() {
    if (IsBusy()) return;
    CloseNow();
}

void Red3Get88Window::CloseNow() {
    GameUIManager* windows = GameUIManager::Peek();
    if (windows && windows->GetUI<Red3Get88Window>() == this) windows->CloseUI<Red3Get88Window>();
}

void Red3Get88Window::OnCashBtnPressed() {
    GCNewLogin* login = Red3State::Login();
    if (login && login->singleACurrentMoney < 88)
        RedPacketGlobalConfig::ShowTips("累计88元现金可直接提现至微信");
}

void Red3Get88Window::OnGoGetCount() {
    Red3State::Track("Red3Get88GoGetCountBtnClick");
    GlobalRedPacketManager::guideEvent.BroadCastEvent(GuideType::Red3CountDown);
    CloseWindow();
}

void Red3Get88Window::RequestResult() {
    GCNewLogin* login = Red3State::Login();
    if (!login) return;
    if (Red3State::Is88UseOver()) {
        RedPacketGlobalConfig::ShowTips("今日次数已用尽");
        return;
    }
    if (login->totalUseSingleACount > 0 && login->singleASurplusCount <= 9) {
        RedPacketGlobalConfig::ShowTips("抽奖次数不足，请领取在线红包获得抽奖次数");
        return;
    }
    if (IsBusy() || isGetReward) return;
    Red3State::Track("Red3Get88PlayBtnClick");
    isRequest = true;
    const int number = ++requestNumber_;
    engine::Handle<Red3Get88Window> self(this);
    auto request = std::make_shared<CGRed3Lottery>(kPlayType);
    request->SendMessage(5000)
        .OnReply(
            [self](GCRed3Lottery& reply) { OnReply(self, std::make_shared<GCRed3Lottery>(reply)); })
        .OnError([self, number] {
            if (self && self->requestNumber_ == number) self->isRequest = false;
        });
    // Neither reply nor error may come (a transport fault): the close must not stay blocked.
    engine::Tweens::DelayedCall(
        kRequestTimeoutSeconds,
        [self, number] {
            if (self && self->requestNumber_ == number && self->isRequest) {
                engine::Log::Warning("Red3Get88Window: draw request unanswered, window released");
                self->isRequest = false;
            }
        },
        true);
}

void Red3Get88Window::OnReply(engine::Handle<Red3Get88Window> window,
                              std::shared_ptr<GCRed3Lottery> reply) {
    if (reply->playType != kPlayType) {
        engine::Log::Warning(engine::Str("Red3Get88Window: reply of play type ", reply->playType));
        if (window) window->isRequest = false;
        return;
    }
    GCNewLogin* login = Red3State::Login();
    if (login) {
        login->todayUsedSingleACount = reply->todayUsedSingleACount;
        login->totalUseSingleACount = reply->totalUseSingleACount;
        login->SetSingleASurplusCount(reply->singleASurplusCount);
    }
    Red3Get88Window* w = window.Get();
    const bool open =
        w && GameUIManager::Peek() && GameUIManager::Peek()->GetUI<Red3Get88Window>() == w;
    if (!open) {
        if (w) w->isRequest = false;
        // The window went before its reply: the draw is paid all the same.
        if (login && std::isfinite(reply->singleACurrentMoney))
            login->singleACurrentMoney = reply->singleACurrentMoney;
        std::make_shared<Red3DrawPayout>(reply)->PayUnseen();
        return;
    }
    w->isRequest = false;
    w->ShowDraw(reply);
    w->RefreshCounts();
}

void Red3Get88Window::ShowDraw(std::shared_ptr<GCRed3Lottery> reply) {
    auto results = reply->FindResultAList();
    if (!results) {
        // Nothing to stop on: the balance is taken and told at once.
        engine::Log::Warning("Red3Get88Window: reply without a result list");
        std::make_shared<Red3DrawPayout>(reply)->PayUnseen();
        return;
    }
    pending_ = std::make_shared<Red3DrawPayout>(reply);
    spin.Start(results->empty() ? -1 : results->front().areaId);
    if (!spin.isStart) HandOver();
}

void Red3Get88Window::UpdateSpin() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager || Red3State::RemainSeconds(manager->red388CountData) <= 0) {
        // Opened after the end, or the timer is gone: nothing to draw here.
        CloseNow();
        return;
    }
    if (spin.Step(engine::Time::deltaTime())) HandOver();
}

void Red3Get88Window::HandOver() {
    std::shared_ptr<Red3DrawPayout> payout = std::move(pending_);
    if (!payout) return;
    isGetReward = true;
    payout->TakeMoney();
    if (GCNewLogin* login = Red3State::Login())
        if (std::isfinite(payout->reply->singleACurrentMoney))
            login->singleACurrentMoney = payout->reply->singleACurrentMoney;
    RefreshBalance();
    engine::Handle<Red3Get88Window> self(this);
    // The delayed reveal holds the draw, not the window.
    engine::Tweens::DelayedCall(
        kHandOverSeconds,
        [self, payout] {
            if (Red3Get88Window* w = self.Get()) w->isGetReward = false;
            if (self && GameUIManager::Peek() &&
                GameUIManager::Peek()->GetUI<Red3Get88Window>() == self.Get())
                Red3GetTenRewardWindow::Show(payout);
            else
                payout->PayUnseen();
        },
        true);
}

void Red3Get88Window::OnClose() {
    WindowBase::OnClose();
    countConnection_.Release();
    if (ctrl()) ctrl()->AddUpdateAction(nullptr);
    // A spin cut short (the countdown's end) is paid now.
    if (std::shared_ptr<Red3DrawPayout> payout = std::move(pending_)) {
        spin.isStart = false;
        if (GCNewLogin* login = Red3State::Login())
            if (std::isfinite(payout->reply->singleACurrentMoney))
                login->singleACurrentMoney = payout->reply->singleACurrentMoney;
        payout->PayUnseen();
    }
}

}  // namespace vumo::cashRedPacket
