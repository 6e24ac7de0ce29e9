#include "cashRedPacket/ui/Red2LotteryWindow.h"

#include <algorithm>
#include <cmath>

#include "ads/AdManager.h"
#include "ads/AdShowListener.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/LotteryMessages.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/ui/Red2LotteryLamps.h"
#include "cashRedPacket/ui/RedPacketSession.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using session::Login;
using session::Track;
using vumo::uiframework::OnClick;
using vumo::uiframework::SetText;

namespace {

void ShowDrawReward(const GCLotteryTrigger& reply) {
    int hadAdShow = reply.hadAdShow;
    GlobalRedPacketManager::ShowGetRedPacketReward(
        reply.redMoney, 0, DoubleRewardType::Sign, reply.nextMultipleRed,
        [hadAdShow] { Red2LotteryWindow::ShowAD(hadAdShow); }, false);
}

}  // namespace

void Red2LotteryWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("lotteryList", lotteryList);
    v.Field("playBtn", playBtn);
    v.Field("closeBtn", closeBtn);
    v.Field("remainText", remainText);
}

void Red2LotteryWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red2LotteryWindowCtrl* c = ctrl();
    _wheelDatas.clear();
    if (engine::GameObject* wheel = c->lotteryList.Get())
        for (Red2LotteryItem* item : wheel->GetComponentsInChildren<Red2LotteryItem>(true))
            _wheelDatas.emplace_back(item);
    OnClick(c->playBtn, this, &Red2LotteryWindow::OnTurnWheelHandle);
    OnClick(c->closeBtn, this, &Red2LotteryWindow::OnMaskClick);
    engine::Handle<Red2LotteryWindow> self(this);
    c->AddUpdateAction([self] {
        if (Red2LotteryWindow* window = self.Get()) window->SpinStep();
    });
}

void Red2LotteryWindow::RefreshData() {
    RefreshRemainTime();
    if (!GCInitModel::isLoadSuccess()) return;
    const std::vector<NewDrawTemplate>& page = GCInitModel::gcInitModel().newDrawPage;
    for (size_t k = 0; k < _wheelDatas.size(); ++k) {
        Red2LotteryItem* item = _wheelDatas[k].Get();
        if (!item) continue;
        // A page shorter than the wheel leaves the spare sectors empty.
        item->gameObject().SetActive(k < page.size());
        if (k < page.size()) item->Init(page[k]);
    }
}

void Red2LotteryWindow::RefreshRemainTime() {
    const GCNewLogin* login = Login();
    if (!ctrl()) return;
    SetText(ctrl()->remainText,
            engine::Str("剩余抽奖次数:", login ? login->surplusDrawNum : 0, "/", kMaxDraws));
}

void Red2LotteryWindow::OnTurnWheelHandle() {
    if (isRequest || isStart) return;
    isRequest = true;
    Track("LotteryWindowPlayBtnClick");
    engine::Button* play = ctrl() ? ctrl()->playBtn.Get() : nullptr;
    if (!play) {
        RequestWheel();
        return;
    }
    engine::RectTransform& t = play->transform();
    engine::Handle<Red2LotteryWindow> self(this);
    engine::DoAnchorPosY(t, t.anchoredPosition.y - 30, 0.2f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([self] {
            if (Red2LotteryWindow* window = self.Get()) window->RequestWheel();
        });
    engine::DoScale(t, 0.95f, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
}

void Red2LotteryWindow::RequestWheel() {
    const GCNewLogin* login = Login();
    if (!login || login->surplusDrawNum <= 0) {
        vumo::uiframework::Windows::Open(
            "Red2TipsWindow", Red2TipsWindowParameterBase{.desc = "今日抽奖次数已用尽!"});
        isRequest = false;
        return;
    }
    engine::Handle<Red2LotteryWindow> self(this);
    std::make_shared<CGLotteryTrigger>()
        ->SendMessage(5000)
        .OnReply([self](GCLotteryTrigger& reply) {
            if (GCNewLogin* record = Login())
                record->surplusDrawNum = std::max(0, reply.surplusDrawNum);
            if (Red2LotteryWindow* window = self.Get()) {
                window->StartWheel(reply);
                return;
            }
            // The window went while the draw was on its way: the prize is the player's anyway.
            ShowDrawReward(reply);
        })
        .OnError([self] {
            if (Red2LotteryWindow* window = self.Get()) window->isRequest = false;
        });
}

int Red2LotteryWindow::SectorOf(int areaId) {
    return std::clamp(areaId - 1, 0, int(rotateEulers.size()) - 1);
}

void Red2LotteryWindow::StartWheel(const GCLotteryTrigger& reply) {
    gcLotteryTrigger = std::make_shared<GCLotteryTrigger>(reply);
    isRequest = false;
    if (reply.areaId < 1)
        engine::Log::Warning("Red2LotteryWindow: area below 1, first sector shown");
    lastResult = SectorOf(reply.areaId);
    if (GCNewLogin* login = Login()) login->surplusDrawNum = std::max(0, reply.surplusDrawNum);
    finalAngle = rotateEulers[size_t(lastResult)] - 1800;
    rotateTimer = 0;
    isStart = true;
    RefreshRemainTime();
}

void Red2LotteryWindow::SetWheelAngle(float angle) {
    if (engine::GameObject* wheel = ctrl() ? ctrl()->lotteryList.Get() : nullptr)
        wheel->transform().localEulerZ = angle;
}

void Red2LotteryWindow::SpinStep() {
    if (!isStart) return;
    rotateTimer += engine::Time::deltaTime();
    if (rotateTimer <= kSpinSeconds) {
        float s = Red2LotteryLamps::Smootherstep(rotateTimer / kSpinSeconds);
        SetWheelAngle(startAngle + (finalAngle - startAngle) * s);
        return;
    }
    rotateTimer = kSpinSeconds;
    isStart = false;
    startAngle = std::fmod(finalAngle, 360.f);
    SetWheelAngle(startAngle);
    if (gcLotteryTrigger) ShowDrawReward(*gcLotteryTrigger);
}

void Red2LotteryWindow::ShowAD(int hadAdShow) {
    if (hadAdShow == 2) {
        RedPacketGlobalConfig::ShowInterstitialAD("LotteryServerCtrl", nullptr);
        return;
    }
    if (hadAdShow != 1) return;
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    bool ready = false;
    if (manager && manager->hooks.canShowRewardAd)
        ready = manager->hooks.canShowRewardAd();
    else if (VumoGames::ad::AdManager::IsInstantiated())
        ready = VumoGames::ad::AdManager::Instance()->canShowRewardAd(true);
    if (!ready) return;
    RedPacketGlobalConfig::ShowRewardAD("LotteryServerCtrl",
                                        std::make_shared<VumoGames::ad::AdShowListener>(), false);
}

void Red2LotteryWindow::OnMaskClick() {
    if (isStart) return;
    Track("LotteryWindowCloseBtnClick");
    if (auto* windows = vumo::uiframework::GameUIManager::Peek())
        windows->CloseUI<Red2LotteryWindow>();
}

}  // namespace vumo::cashRedPacket
