#include "cashRedPacket/ui/Red3Get100Window.h"

#include <cmath>

#include "ads/AdManager.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/LotteryMessages.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red3State.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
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
    StartWheel();
    Red3Get100WindowCtrl* c = ctrl();
    spin.TakeCells<Red3Wheel100Item>(c->rewardList.Get(), GCInitModel::gcInitModel().singleBDraw);
    OnClick(c->startBtn, this, &Red3Get100Window::RequestMsg);
}

std::shared_ptr<CountData> Red3Get100Window::Timer(GlobalRedPacketManager& manager) {
    return manager.red3100CountData;
}

void Red3Get100Window::TakeCounts(GCNewLogin& login, const GCRed3Lottery& reply) {
    login.todayUsedSingleBCount = reply.todayUsedSingleBCount;
    login.totalUseSingleBCount = reply.totalUseSingleBCount;
    login.SetSingleBSurplusCount(reply.singleBSurplusCount);
}

void Red3Get100Window::TakeStanding(GCNewLogin& login, const GCRed3Lottery& reply) {
    if (std::isfinite(reply.singleBCurLuckyStar))
        login.singleBCurLuckyStar = reply.singleBCurLuckyStar;
}

bool Red3Get100Window::FirstArea(const GCRed3Lottery& reply, int& areaId) {
    auto results = reply.FindResultBList();
    if (!results) return false;
    areaId = results->empty() ? -1 : results->front().areaId;
    return true;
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

void Red3Get100Window::CloseWindow() {
    CloseNow();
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
    SendDraw();
}

}  // namespace vumo::cashRedPacket
