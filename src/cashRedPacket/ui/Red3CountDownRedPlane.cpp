#include "cashRedPacket/ui/Red3CountDownRedPlane.h"

#include <cmath>
#include <memory>

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketUtils.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "cashRedPacket/ui/Red3ImageTipManager.h"
#include "cashRedPacket/ui/Red3State.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

void Red3CountDownRedPlane::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("allObj", allObj);
    v.Field("mainBtn", mainBtn);
    v.Field("remainTimeText", remainTimeText);
    v.Field("handTips", handTips);
    v.Field("lockTips", lockTips);
    v.Field("unLockSprite", unLockSprite);
    v.Field("lockSprite", lockSprite);
}

bool Red3CountDownRedPlane::isGetOver() {
    return Red3State::IsCountDownGetOver();
}

void Red3CountDownRedPlane::Awake() {
    instance_ = engine::Handle<Red3CountDownRedPlane>(this);
    if (engine::Button* b = mainBtn.Get()) {
        mainBtnAnim_ = RedPacketUtils::AddShakeAnim(b->transform(), -1);
        mainBtnAnim_.Pause();
    }
    vumo::uiframework::OnClick(mainBtn, this, &Red3CountDownRedPlane::OnClick);
    SetActive(allObj, false);
    SetActive(handTips, false);
    engine::Handle<Red3CountDownRedPlane> self(this);
    loginConnection_ = GlobalRedPacketManager::LoginDataEvent.Subscribe([self] {
        if (self) self->InitMainBtn();
    });
    guideConnection_ = GlobalRedPacketManager::guideEvent.Subscribe([self](const GuideType& t) {
        if (self) self->ShowGuideTips(t);
    });
    InitMainBtn();
}

void Red3CountDownRedPlane::OnDestroy() {
    loginConnection_.Release();
    guideConnection_.Release();
    countConnection_.Release();
    mainBtnAnim_.Kill();
    if (instance_.Get() == this) instance_ = {};
}

void Red3CountDownRedPlane::SetButtonSprite(const std::string& sprite) {
    if (engine::Button* b = mainBtn.Get())
        if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->sprite = sprite;
}

void Red3CountDownRedPlane::StopShake() {
    mainBtnAnim_.Pause();
    if (engine::Button* b = mainBtn.Get()) b->transform().localEulerZ = 0;
}

void Red3CountDownRedPlane::InitMainBtn() {
    SetActive(allObj, false);
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    GCNewLogin* login = Red3State::Login();
    if (!manager || !login || !Red3State::Is88Open() || !manager->red3DownRedData) return;
    isInit = true;
    if (Red3State::Is88Lock()) {
        SetButtonSprite(unLockSprite);
        SetActive(lockTips, true);
        SetText(lockTips, engine::Format(RedPacketGlobalConfig::Red388PlaneLockTips,
                                         Red3State::A88UnlockLevel()));
        SetActive(allObj, true);
        SetActive(remainTimeText, false);
        return;
    }
    SetButtonSprite(lockSprite);
    SetActive(remainTimeText, true);
    SetActive(lockTips, false);
    if (isGetOver()) {
        SetActive(allObj, true);
        RefreshTime();
        return;
    }
    if (login->downTimeRed.empty()) return;
    RefreshTime();
    // One subscription for the plane's life, however often the login is refreshed.
    if (!countConnection_) {
        engine::Handle<Red3CountDownRedPlane> self(this);
        countConnection_ = GlobalRedPacketManager::countEvent.Subscribe([self](const CountData& d) {
            if (self) self->RefreshTime(d);
        });
    }
    SetActive(allObj, true);
}

void Red3CountDownRedPlane::RefreshTime(const CountData& countData) {
    if (countData.countType == CountType::Red3DownRed) RefreshTime();
}

void Red3CountDownRedPlane::RefreshTime() {
    if (!isInit) InitMainBtn();
    if (isGetOver()) {
        SetText(remainTimeText, "已达上限");
        StopShake();
        return;
    }
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    GCNewLogin* login = Red3State::Login();
    if (!manager || !login || !login->DownTimeRed() || !manager->red3DownRedData) return;
    if (Red3State::RemainSeconds(manager->red3DownRedData) <= 0) {
        SetText(remainTimeText, "点击领取");
        mainBtnAnim_.Play();
    } else {
        SetText(remainTimeText, manager->red3DownRedData->countStr);
        StopShake();
    }
}

void Red3CountDownRedPlane::OnClick() {
    Red3State::Track("Red3CountDownRedIconClick");
    if (Red3State::Is88Lock()) {
        RedPacketGlobalConfig::ShowTips(engine::Format(RedPacketGlobalConfig::Red388PlaneLockTips,
                                                       Red3State::A88UnlockLevel()));
        return;
    }
    if (isGetOver()) {
        RedPacketGlobalConfig::ShowTips("今日领取已达上限");
        return;
    }
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    const double left = manager ? Red3State::RemainSeconds(manager->red3DownRedData) : 0;
    if (left > 0) {
        RedPacketGlobalConfig::ShowTips(engine::Str(int64_t(left), "秒后即可领取红包"));
        return;
    }
    std::make_shared<CGRed3CountRed>()->SendMessage(5000).OnReply(
        [](GCRed3CountRed& reply) { OnReceiveMsg(reply); });
}

void Red3CountDownRedPlane::OnReceiveMsg(const GCRed3CountRed& reply) {
    GCNewLogin* login = Red3State::Login();
    if (!login) return;
    login->SetSingleASurplusCount(reply.singleASurplusCount);
    login->SetCurrentMoney(reply.currentMoney, false);
    login->SetDownTimeRed(reply.downTimeRed);
    GlobalRedPacketManager::ShowGetRedPacketReward(
        reply.redMoney, 0, DoubleRewardType::CountDownRed, reply.nextMultipleRed,
        [] {
            GCNewLogin* login = Red3State::Login();
            if (login && login->todayUsedSingleACount + login->singleASurplusCount <=
                             Red3State::MaxSingle88DrawCount())
                Red3ImageTipManager::Instance().ShowTips(Red3ImageTipType::Get88Chance);
        },
        true);
}

void Red3CountDownRedPlane::ShowGuideTips(GuideType type) {
    if (type != GuideType::Red3CountDown) return;
    isShowHand = true;
    HandShowCount = 0;
    SetActive(handTips, true);
}

void Red3CountDownRedPlane::Update() {
    if (!isShowHand) return;
    HandShowCount += engine::Time::deltaTime();
    if (HandShowCount > kHandSeconds) {
        isShowHand = false;
        SetActive(handTips, false);
    }
}

}  // namespace vumo::cashRedPacket
