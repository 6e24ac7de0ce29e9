/*
 * Shows one reward, offers an extra amount for a video and keeps the other ads out of its way.
 * Loading wires the buttons and hides them; OnCreated then fills in the amount and shows the
 * buttons that fit. When the video closes, a request goes to the server, and its reply updates the
 * shared login balances, closes this window and opens a follow-up one. OnClose is the common end
 * of every path: it keeps the count of late closes, restores the ads, runs the caller's action and
 * starts the flight. Delays, videos and replies can outlive the window, so their callbacks hold
 * handles.
 */
#include "cashRedPacket/ui/Red3GetRedPacketRewardWindow.h"

#include <cmath>
#include <memory>

#include "ads/AdManager.h"
#include "ads/AdShowListener.h"
#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketUtils.h"
#include "cashRedPacket/ui/Red2GetADRewardWindow.h"
#include "cashRedPacket/ui/Red2GetCashRewardWindow.h"
#include "cashRedPacket/ui/Red3State.h"
#include "cashRedPacket/ui/RedPacketRedMoveManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "framework/config/RedPacketConfig.h"
#include "framework/ui/UiHelpers.h"
#include "platform/Red2AndroidUtils.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;
using vumo::uiframework::OnClick;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;
using VumoGames::ad::AdManager;

namespace {

// Null until the ad manager exists, so each caller checks the result before use.
AdManager* Ads() {
    return AdManager::IsInstantiated() ? AdManager::Instance() : nullptr;
}

// Gold is rounded to a whole number and cash keeps two decimals: 12.5 becomes 13金币 or 12.50元.
std::string AmountText(double amount, bool gold) {
    return gold ? engine::Str(int64_t(std::llround(amount)), "金币")
                : engine::Format("{0:F2}元", amount);
}

void PlaceAt(const engine::Ref<engine::GameObject>& target, engine::Vec2 position) {
    if (engine::GameObject* go = target.Get()) go->transform().anchoredPosition = position;
}

}  // namespace

void Red3GetRedPacketRewardWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("moneyNum", moneyNum);
    v.Field("doubleBtn", doubleBtn);
    v.Field("doubleText", doubleText);
    v.Field("normalCloseBtn", normalCloseBtn);
    v.Field("DelayCloseBtn", DelayCloseBtn);
    v.Field("adRect", adRect);
    v.Field("allParent", allParent);
    v.Field("title", title);
}

int Red3GetRedPacketRewardWindow::NormalBtnCount() {
    return engine::PlayerPrefs::GetInt(kNormalBtnCountKey, 0);
}

void Red3GetRedPacketRewardWindow::SetNormalBtnCount(int count) {
    engine::PlayerPrefs::SetInt(kNormalBtnCountKey, count);
}

// Missing params count as cash.
bool Red3GetRedPacketRewardWindow::IsGold() const {
    return params() && params()->bonusType == 1;
}

void Red3GetRedPacketRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    if (AdManager* ads = Ads()) {
        if (ads->isShowingNative) ads->hideNative();
        // isHideBanner remembers that this window hid the banner, so OnClose brings back only one
        // that was showing before.
        if (ads->isShowBanner) {
            ads->hideBanner();
            isHideBanner = true;
        }
    }
    Red3State::Track("OpenRed3GetRedPacketRewardWindow");
    Red3GetRedPacketRewardWindowCtrl* c = ctrl();
    // The shake animations are kept as members so that OnClose can kill them.
    if (engine::Button* b = c->normalCloseBtn.Get())
        normalBtnAnim_ = RedPacketUtils::AddShakeAnim(b->transform(), -1);
    if (engine::Button* b = c->doubleBtn.Get())
        doubleBtnAnim_ = RedPacketUtils::AddShakeAnim(b->transform(), -1);
    engine::Handle<Red3GetRedPacketRewardWindow> self(this);
    OnClick(c->doubleBtn, [self] {
        if (self) self->OnDoubleClick();
    });
    OnClick(c->normalCloseBtn, [self] {
        Red3State::Track("Red3GetRedPacketRewardWindowNormalCloseClick");
        if (self) self->CloseWindow();
    });
    OnClick(c->DelayCloseBtn, [self] {
        if (!self) return;
        // Must be set before CloseWindow, because OnClose reads it to tell this button from every
        // other way of closing.
        self->isNormalBtnClick = true;
        Red3State::Track("Red3GetRedPacketRewardWindowDelayCloseClick");
        self->CloseWindow();
    });
    // All three start hidden and OnCreated shows the fitting ones, so this has to run before it.
    SetActive(c->doubleBtn, false);
    SetActive(c->normalCloseBtn, false);
    SetActive(c->DelayCloseBtn, false);
}

void Red3GetRedPacketRewardWindow::OnCreated() {
    const Red3GetRedPacketRewardParams* p = params();
    Red3GetRedPacketRewardWindowCtrl* c = ctrl();
    if (!p || !c) return;
    SetText(c->moneyNum, AmountText(p->money, IsGold()));
    // With an extra amount the offer stands alone until the late close button joins it. Without
    // one the normal close button is there at once and the late one stays hidden, which also
    // leaves the stored count alone in OnClose.
    if (p->extraMoney > 0) {
        SetActive(c->doubleBtn, true);
        SetText(c->doubleText, "额外" + AmountText(p->extraMoney, IsGold()));
        engine::Handle<Red3GetRedPacketRewardWindow> self(this);
        engine::Tweens::DelayedCall(
            kDelayCloseSeconds,
            [self] {
                // The window may have been closed within the delay, so both the handle and its
                // ctrl are checked.
                if (self && self->ctrl()) SetActive(self->ctrl()->DelayCloseBtn, true);
            },
            true);
    } else {
        SetActive(c->normalCloseBtn, true);
    }
    // Both branches set both positions, so the result doesn't depend on what the layout held: y is
    // 300 and -87 with a native ad, 0 and -200 without.
    if (RedPacketGlobalConfig::isOpenNativeAD() && p->isShowNative) {
        PlaceAt(c->allParent, {0, 300});
        PlaceAt(c->title, {0, -87});
        engine::Handle<Red3GetRedPacketRewardWindow> self(this);
        engine::Tweens::DelayedCall(
            0.1f,
            [self] {
                // Window, ad manager and ad rectangle are looked up when the delay ends, since
                // each may have gone by then.
                Red3GetRedPacketRewardWindowCtrl* ctrl = self ? self->ctrl() : nullptr;
                AdManager* ads = Ads();
                if (!ctrl || !ads || !ctrl->adRect) return;
                ads->showNative(&ctrl->adRect->transform(), 0, 0, kNativePlacement,
                                ctrl->ctrlCanvas.Get());
            },
            true);
    } else {
        PlaceAt(c->allParent, {0, 0});
        PlaceAt(c->title, {0, -200});
    }
}

void Red3GetRedPacketRewardWindow::CloseWindow() {
    GameUIManager* windows = GameUIManager::Peek();
    // CloseUI works by type, so the comparison keeps a late callback of an old window from closing
    // a newer one of the same type.
    if (windows && windows->GetUI<Red3GetRedPacketRewardWindow>() == this)
        windows->CloseUI<Red3GetRedPacketRewardWindow>();
}

void Red3GetRedPacketRewardWindow::OnDoubleClick() {
    const Red3GetRedPacketRewardParams* p = params();
    // The flag goes up when a video has closed and comes down if the request fails, so presses are
    // ignored while a reply is pending and after a successful one.
    if (!p || doubleRequested_) return;
    Red2AndroidUtils::Instace().ShowTips("观看视频即可获得额外奖励", 0);
    Red3State::Track("Red3GetRedPacketRewardWindowDoubleClick");
    // Copied now, because the params may be gone with the window by the time the video closes.
    DoubleRewardType type = p->RewardType;
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    engine::Handle<Red3GetRedPacketRewardWindow> self(this);
    // The request goes out even if the window closed during the video; only the flag needs the
    // window to be alive.
    listener->onCloseListener = [self, type](const std::string&, double) {
        if (Red3GetRedPacketRewardWindow* w = self.Get()) w->doubleRequested_ = true;
        std::make_shared<CGDoubleReward>(int(type))
            ->SendMessage(5000)
            .OnReply([self](GCDoubleReward& reply) { ReceiveDoubleReward(self, reply); })
            .OnError([self] {
                // The offer stays: another video may be watched.
                if (Red3GetRedPacketRewardWindow* w = self.Get()) w->doubleRequested_ = false;
            });
    };
    RedPacketGlobalConfig::ShowRewardAD(
        engine::Str(Red2GetCashRewardWindow::kDoublePlacementPrefix, DoubleRewardTypeName(type)),
        listener, true);
}

// Static and given a handle, since the reply has to be booked with or without the window.
void Red3GetRedPacketRewardWindow::ReceiveDoubleReward(
    engine::Handle<Red3GetRedPacketRewardWindow> window, const GCDoubleReward& reply) {
    const double reward = reply.GetRewardNum();
    // Open, the window's closing flight broadcasts the balance; closed meanwhile, nothing else
    // would.
    const bool broadcast = !window;
    // The reply carries the new totals, which replace the stored ones instead of being added to
    // them; a reward of 0 or less leaves them as they are.
    if (reward > 0) {
        if (GCNewLogin* login = Red3State::Login()) {
            login->SetCurrentMoney(reply.currentMoney, broadcast);
            login->SetCurrentGold(reply.currentGold, broadcast);
        }
    }
    // The unit comes from the reply, which is there even when the window and its params are not.
    const bool gold = reply.bonusType == 1;
    if (Red3GetRedPacketRewardWindow* w = window.Get()) {
        if (Red3GetRedPacketRewardWindowCtrl* c = w->ctrl()) {
            double base = w->params() ? w->params()->money : 0;
            // Shows both parts as one sum: 1.5 yuan with 0.8 extra reads +2.30元.
            SetText(c->moneyNum, engine::Str("+", AmountText(base + reward, gold)));
            SetActive(c->doubleBtn, false);
        }
        w->CloseWindow();
    }
    // Opened whether or not the pop-up survived, so the player learns of the extra amount either
    // way.
    if (GameUIManager* windows = GameUIManager::GetInstance())
        windows->OpenUI<Red2GetADRewardWindow>(
            {.bounusType = reply.bonusType,
             .contentDesc = engine::Format("获得翻倍奖励 +{0}", AmountText(reward, gold))});
}

void Red3GetRedPacketRewardWindow::OnClose() {
    WindowBase::OnClose();
    Red3GetRedPacketRewardWindowCtrl* c = ctrl();
    engine::GameObject* late = c && c->DelayCloseBtn ? &c->DelayCloseBtn->gameObject() : nullptr;
    // The count changes only if the late button was visible; a close before it appeared, or
    // without an extra offer, leaves the stored value alone.
    if (late && late->activeSelf()) {
        // Any other close while the late button is showing, such as after a rewarded video, resets
        // the count to 0. With an interval of 3, the late closes store 1, then 2; the third
        // reaches 3, shows the interstitial and stores 0. An interval of 0 or less never shows
        // one.
        int count = isNormalBtnClick ? NormalBtnCount() + 1 : 0;
        const int every = Red3State::Config().red3_normalCloseCPInterval;
        if (isNormalBtnClick && every > 0 && count >= every) {
            engine::Log::Info("red3_normalCloseCPInterval");
            if (AdManager* ads = Ads())
                ads->ShowInterstitialWithKey(nullptr, "red3_normalCloseCPInterval");
            else
                RedPacketGlobalConfig::ShowInterstitialAD("red3_normalCloseCPInterval", nullptr);
            count = 0;
        }
        SetNormalBtnCount(count);
    }
    // The animations move the buttons' transforms, so they are stopped here rather than left
    // running after the close.
    normalBtnAnim_.Kill();
    doubleBtnAnim_.Kill();
    if (RedPacketGlobalConfig::isOpenNativeAD())
        if (AdManager* ads = Ads(); ads && ads->isShowingNative) ads->hideNative();
    const Red3GetRedPacketRewardParams* p = params();
    if (p && p->closeAction) p->closeAction();
    if (AdManager* ads = Ads(); ads && isHideBanner) ads->showBannerAd();
    // Comes last, after the caller's action. A balance that ReceiveDoubleReward stored silently
    // while the window was open waits for this flight to be announced.
    if (RedPacketRedMoveManager* flight = RedPacketRedMoveManager::Instance()) {
        if (IsGold())
            flight->AddGold(nullptr);
        else
            flight->AddMoney(nullptr);
    }
}

}  // namespace vumo::cashRedPacket
