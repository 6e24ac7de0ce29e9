/*
 * Signs the player in as the window loads, shows the result, and lets the amount be raised through
 * a rewarded video. OnLoadSuccess gathers the row items and sends CGSignTrigger if hadSign is
 * false; the reply goes first to ApplySign, which updates the shared login, then to
 * ReceiveSignMsg, which draws. OnDoubleSignClick runs the video, sends CGDoubleReward when it
 * closes and passes the reply to ApplyDouble and ReceiveDoubleSign. Replies can arrive after the
 * window has gone, so account changes are made outside the handle check and drawing inside it.
 */
#include "cashRedPacket/ui/Red2SignWindow.h"

#include "ads/AdManager.h"
#include "ads/AdShowListener.h"
#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/SignMessages.h"
#include "cashRedPacket/ui/RedPacketSession.h"
#include "engine/core/Format.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using session::Login;
using vumo::uiframework::OnClick;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

namespace {

// Points into the shared init model, so nothing is copied; null until that model has loaded, which
// callers must test.
const std::vector<NewSignTemplate>* SignPage() {
    return GCInitModel::isLoadSuccess() ? &GCInitModel::gcInitModel().newSignPage : nullptr;
}

// Asks IsInstantiated before Instance, so callers get null when there is no ad manager.
VumoGames::ad::AdManager* Ads() {
    return VumoGames::ad::AdManager::IsInstantiated() ? VumoGames::ad::AdManager::Instance()
                                                      : nullptr;
}

void ApplyDouble(const GCDoubleReward& reply) {
    if (GCNewLogin* login = Login()) login->SetCurrentMoney(reply.currentMoney, true);
}

}  // namespace

void Red2SignWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("signListParent", signListParent);
    v.Field("signSuccessPlane", signSuccessPlane);
    v.Field("signSuccessCloseBtn", signSuccessCloseBtn);
    v.Field("backBtn", backBtn);
    v.Field("doubleSignBtn", doubleSignBtn);
    v.Field("signProgressTips", signProgressTips);
    v.Field("signSuccessTips", signSuccessTips);
    v.Field("signTipListParent", signTipListParent);
    v.Field("signSevenTips", signSevenTips);
    v.Field("signRewardText", signRewardText);
    v.Field("multiBg", multiBg);
    v.Field("adRect", adRect);
}

void Red2SignWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red2SignWindowCtrl* c = ctrl();
    SetActive(c->signSuccessPlane, false);
    // Both lists are refilled from the children below; without the clear a second load would
    // append the rows again.
    signListItems.clear();
    signTipItems.clear();
    if (engine::GameObject* list = c->signListParent.Get())
        for (Red2SignListItem* item : list->GetComponentsInChildren<Red2SignListItem>(true))
            signListItems.emplace_back(item);
    if (engine::GameObject* strip = c->signTipListParent.Get())
        for (Red2SignTipItem* item : strip->GetComponentsInChildren<Red2SignTipItem>(true))
            signTipItems.emplace_back(item);
    if (engine::GameObject* pulse = c->multiBg.Get())
        engine::DoScale(pulse->transform(), 1.2f, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::OutBack)
            .SetTarget(engine::Handle<engine::Object>(&pulse->transform()));
    OnClick(c->backBtn, [] {
        if (auto* windows = vumo::uiframework::GameUIManager::Peek())
            windows->CloseUI<Red2SignWindow>();
    });
    OnClick(c->doubleSignBtn, this, &Red2SignWindow::OnDoubleSignClick);
    engine::Handle<Red2SignWindow> self(this);
    OnClick(c->signSuccessCloseBtn, [self] {
        if (Red2SignWindow* window = self.Get()) SetActive(window->ctrl()->signSuccessPlane, false);
    });
    const GCNewLogin* login = Login();
    // A player already signed today sends no request, so no reply comes to open the success panel.
    if (login && !login->hadSign)
        std::make_shared<CGSignTrigger>()->SendMessage(5000).OnReply([self](GCSignTrigger& reply) {
            // ApplySign must come first: ReceiveSignMsg calls RefreshTipList, which reads
            // cumulateSignCount from the login and would otherwise draw the old count.
            ApplySign(reply);
            if (Red2SignWindow* window = self.Get()) window->ReceiveSignMsg(reply);
        });
    if (RedPacketGlobalConfig::isOpenNativeAD())
        if (auto* ads = Ads(); ads && c->adRect)
            ads->showNative(&c->adRect->transform(), 0, 0, "SignWindow", nullptr);
}

void Red2SignWindow::RefreshData() {
    const std::vector<NewSignTemplate>* page = SignPage();
    // The last day's amount is at index 6, so a page with fewer than seven entries leaves the
    // label as it is.
    if (page && page->size() >= size_t(kDays))
        SetText(ctrl()->signSevenTips,
                engine::Str("连续签到7天，可提现", (*page)[kDays - 1].rewardNum, "元"));
    RefreshTipList();
}

void Red2SignWindow::RefreshTipList() {
    const GCNewLogin* login = Login();
    const std::vector<NewSignTemplate>* page = SignPage();
    const int signed_ = login ? login->cumulateSignCount : 0;
    for (size_t i = 0; i < signTipItems.size(); ++i) {
        Red2SignTipItem* item = signTipItems[i].Get();
        if (!item) continue;
        std::string desc = page && i < page->size() ? engine::Str((*page)[i].rewardNum, "元") : "";
        // Index 0 is day 1. With three days signed, i = 0, 1 and 2 pass true and i = 3, day 4,
        // passes false. A missing or short page gives an empty amount.
        item->Init(int(i) + 1, desc, int(i) < signed_);
    }
    SetText(ctrl()->signProgressTips, engine::Str("已经连续签到", signed_, "天"));
}

void Red2SignWindow::ApplySign(const GCSignTrigger& reply) {
    GCNewLogin* login = Login();
    if (!login) return;
    // Set before the broadcast, as Red2SignPlane::RefreshGuideHand reads hadSign in answer to it
    // to hide the hand.
    login->hadSign = reply.hadSign;
    GlobalRedPacketManager::guideEvent.BroadCastEvent(GuideType::SignGuide);
    login->cumulateSignCount = reply.cumulateSignCount;
    login->SetCurrentMoney(reply.currentMoney, true);
}

void Red2SignWindow::ReceiveSignMsg(const GCSignTrigger& reply) {
    // The reply is copied because ReceiveDoubleSign later needs its redMoney.
    gcSignTrigger = std::make_shared<GCSignTrigger>(reply);
    for (size_t i = 0; i < signListItems.size(); ++i)
        if (Red2SignListItem* item = signListItems[i].Get())
            item->SetData(int(i) + 1, int(i) < reply.cumulateSignCount);
    Red2SignWindowCtrl* c = ctrl();
    SetActive(c->signSuccessPlane, true);
    SetText(c->signRewardText, engine::Format("+{0:F2}元", reply.redMoney));
    SetText(c->signSuccessTips, engine::Str("已签到<color=#FF0000>", reply.cumulateSignCount,
                                            "</color>天,连续签到<color=#FF0000>7</color>天有惊喜"));
    RefreshTipList();
    if (RedPacketGlobalConfig::isOpenNativeAD())
        if (auto* ads = Ads()) ads->hideNative();
}

void Red2SignWindow::OnDoubleSignClick() {
    // One doubling at a time: the flag is held from the click through the video to the reply, and
    // is cleared by the reply, an error, or a video that could not be shown.
    if (isDoubling) return;
    isDoubling = true;
    engine::Handle<Red2SignWindow> self(this);
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    listener->onCloseListener = [self](const std::string&, double) {
        std::make_shared<CGDoubleReward>(1)
            ->SendMessage(5000)
            .OnReply([self](GCDoubleReward& reply) {
                ApplyDouble(reply);
                if (Red2SignWindow* window = self.Get()) window->ReceiveDoubleSign(reply);
            })
            .OnError([self] {
                if (Red2SignWindow* window = self.Get()) window->isDoubling = false;
            });
    };
    // No video to show: the button is free again at once.
    if (!RedPacketGlobalConfig::ShowRewardAD("DoubleSignReward", std::move(listener), true))
        isDoubling = false;
}

void Red2SignWindow::ReceiveDoubleSign(const GCDoubleReward& reply) {
    isDoubling = false;
    // The second amount is added to the first: 0.30 from the sign-in and 0.30 from this reply show
    // as +0.60元. Without a stored sign reply the sum starts at 0.
    double first = gcSignTrigger ? gcSignTrigger->redMoney : 0;
    SetText(ctrl()->signRewardText, engine::Format("+{0:F2}元", first + reply.GetRewardNum()));
    SetActive(ctrl()->doubleSignBtn, false);
}

void Red2SignWindow::OnClose() {
    WindowBase::OnClose();
    // Covers closing before a sign reply arrives, or when none was requested, since ReceiveSignMsg
    // has not hidden the ad then.
    if (RedPacketGlobalConfig::isOpenNativeAD())
        if (auto* ads = Ads()) ads->hideNative();
}

}  // namespace vumo::cashRedPacket
