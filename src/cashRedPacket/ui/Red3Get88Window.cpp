/*
 * Runs the draw screen for the 88-yuan goal: it decides whether a draw may start, leaves the
 * request and the spin to the lamp-wheel base class, and paints balance and counter from the
 * shared login record. The base is a friend, so it can reach the private hooks that pick the
 * countdown, copy a reply into the login and name the winning area. Chances and money are copied
 * by separate hooks and painted by separate refreshes, so the counter can move on while the
 * balance still shows its old value.
 */
#include "cashRedPacket/ui/Red3Get88Window.h"

#include <cmath>

#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/LotteryMessages.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketUtils.h"
#include "cashRedPacket/ui/Red3State.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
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
    StartWheel();
    Red3Get88WindowCtrl* c = ctrl();
    // The cells must be taken before the loop below, which walks what the spin now holds.
    spin.TakeCells<Red3Wheel88Item>(c->rewardList.Get(), GCInitModel::gcInitModel().singleADraw);
    // Only the first cell can show its tip, and only for a prize of bonusType 2; the other cells
    // are told false explicitly.
    for (size_t i = 0; i < spin.CellCount(); ++i)
        if (auto* cell = dynamic_cast<Red3Wheel88Item*>(spin.Cell(i)))
            cell->ShowTips(i == 0 && cell->GetTemplate().bonusType == 2);
    OnClick(c->startBtn, this, &Red3Get88Window::RequestResult);
    OnClick(c->cashBtn, this, &Red3Get88Window::OnCashBtnPressed);
    OnClick(c->goGetCountBtn, this, &Red3Get88Window::OnGoGetCount);
}

std::shared_ptr<CountData> Red3Get88Window::Timer(GlobalRedPacketManager& manager) {
    return manager.red388CountData;
}

void Red3Get88Window::TakeCounts(GCNewLogin& login, const GCRed3Lottery& reply) {
    login.todayUsedSingleACount = reply.todayUsedSingleACount;
    login.totalUseSingleACount = reply.totalUseSingleACount;
    login.SetSingleASurplusCount(reply.singleASurplusCount);
}

void Red3Get88Window::TakeStanding(GCNewLogin& login, const GCRed3Lottery& reply) {
    // A NaN or infinite amount is dropped and the old one kept, so the balance text and the
    // comparison with 88 still have a usable number.
    if (std::isfinite(reply.singleACurrentMoney))
        login.singleACurrentMoney = reply.singleACurrentMoney;
}

// Without an A list this returns false and leaves areaId untouched; an empty list returns true
// with -1. With several prizes the first decides: areas 4, 7, 2 give 4.
bool Red3Get88Window::FirstArea(const GCRed3Lottery& reply, int& areaId) {
    auto results = reply.FindResultAList();
    if (!results) return false;
    areaId = results->empty() ? -1 : results->front().areaId;
    return true;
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
    // Colours go back to normal first, since an earlier call at the daily limit may have left
    // white texts and a grey button.
    SetColor(c->lotteryCountTipsText, kCountColor);
    SetColor(c->lotteryCountText, kCountColor);
    engine::Image* startImage =
        c->startBtn ? c->startBtn->gameObject().GetComponent<engine::Image>() : nullptr;
    if (startImage) startImage->color = engine::Color::White();
    // Before the first draw ever the counter reads 1/1 whatever the surplus, matching
    // RequestResult, which asks for no chances then.
    if (login->totalUseSingleACount == 0) {
        SetText(c->lotteryCountTipsText, "立即抽奖");
        SetText(c->lotteryCountText, "抽奖次数：1/1");
        SetActive(c->red3GuideHand, true);
        return;
    }
    SetText(c->lotteryCountTipsText, "十连抽");
    SetText(c->lotteryCountText, engine::Str("抽奖次数：", login->singleASurplusCount, "/10"));
    // The hand appears from 10 chances up, the same bound RequestResult uses: 9 hides it, 10 shows
    // it.
    SetActive(c->red3GuideHand, login->singleASurplusCount > 9);
    // Comes last so that the daily limit overrides the text and the hand set above, even with 10
    // or more chances left.
    if (Red3State::Is88UseOver()) {
        SetText(c->lotteryCountText,
                engine::Str("每日最高抽奖", Red3State::MaxSingle88DrawCount(), "次"));
        if (startImage) startImage->color = kGrey;
        SetActive(c->red3GuideHand, false);
        SetColor(c->lotteryCountTipsText, engine::Color::White());
        SetColor(c->lotteryCountText, engine::Color::White());
    }
}

void Red3Get88Window::CloseWindow() {
    // The press is dropped, not kept for later.
    if (IsBusy()) return;
    CloseNow();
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
    // The first draw is free of this check, later ones need 10 chances: total 0 with surplus 0
    // passes, total 1 with surplus 9 stops here.
    if (login->totalUseSingleACount > 0 && login->singleASurplusCount <= 9) {
        RedPacketGlobalConfig::ShowTips("抽奖次数不足，请领取在线红包获得抽奖次数");
        return;
    }
    // A press during a running draw is ignored without a tip; isGetReward also holds back a new
    // draw, though it doesn't hold back CloseWindow.
    if (IsBusy() || isGetReward) return;
    Red3State::Track("Red3Get88PlayBtnClick");
    SendDraw();
}

}  // namespace vumo::cashRedPacket
