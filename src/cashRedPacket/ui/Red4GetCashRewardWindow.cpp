/*
 * Shows a won reward and pays it out on closing, either as it stands or multiplied by a rewarded
 * video. With a reward type in the parameters a countdown runs first, and isStartCount makes
 * CloseWindow refuse until it ends; without one, both buttons can close without a wait. A watched
 * video sends CGDoubleReward, whose reply updates the login data, closes the window and opens the
 * result window. The callbacks hold handles, since a video, a request or a routine can outlive the
 * window.
 */
#include "cashRedPacket/ui/Red4GetCashRewardWindow.h"

#include <cmath>

#include "ads/AdManager.h"
#include "ads/AdShowListener.h"
#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketUtils.h"
#include "cashRedPacket/ui/Red2GetCashRewardWindow.h"
#include "cashRedPacket/ui/Red4UiShared.h"
#include "cashRedPacket/ui/RedPacketRedMoveManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"
#include "platform/Red2AndroidUtils.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

void Red4GetCashRewardWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("redMoneyText", redMoneyText);
    v.Field("closeBtn", closeBtn);
    v.Field("closeDesc", closeDesc);
    v.Field("doubleBtn", doubleBtn);
    v.Field("doubleDesc", doubleDesc);
    v.Field("balanceText", balanceText);
    v.Field("guideHand", guideHand);
}

int Red4GetCashRewardWindow::ContinuousCloseNum() {
    return engine::PlayerPrefs::GetInt(kCloseCountKey, 0);
}

void Red4GetCashRewardWindow::SetContinuousCloseNum(int count) {
    engine::PlayerPrefs::SetInt(kCloseCountKey, count);
}

void Red4GetCashRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    // The result is kept so that OnClose brings the banner back only if this returned true.
    isHideBanner = red4ui::HideBannerAndNative();
    Red4GetCashRewardWindowCtrl* c = ctrl();
    SetActive(c->closeDesc, false);
    SetActive(c->guideHand, CGBase::UserStrategy() == GCRegister::D_USER);
    engine::Handle<Red4GetCashRewardWindow> self(this);
    c->closeBtn->onClick.AddListener([self] {
        if (Red4GetCashRewardWindow* w = self.Get()) w->CountedClose();
    });
    c->doubleBtn->onClick.AddListener([self] {
        if (Red4GetCashRewardWindow* w = self.Get()) w->OnDoubleClick();
    });
}

void Red4GetCashRewardWindow::OnCreated() {
    Red4GetCashRewardWindowCtrl* c = ctrl();
    const Red2GetCashRewardParams* p = params();
    if (!c || !p) return;
    SetText(c->redMoneyText, red4ui::RewardText(p->money, p->bonusType));
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr;
    SetText(c->balanceText,
            engine::Str("余额 ", login ? login->GetCurrentMoney() : std::string("0.00"), "元"));
    // Nothing to multiply: the double button becomes a plain claim, and with no countdown started
    // isStartCount stays false, so CloseWindow works at once.
    if (p->RewardType == DoubleRewardType::None) {
        SetText(c->doubleDesc, "点击领取");
        return;
    }
    SetText(c->doubleDesc, "3倍领取");
    isStartCount = true;
    c->StartRoutine(CloseCountdown(engine::Handle<Red4GetCashRewardWindow>(this)),
                    "Red4GetCashRewardWindow.CloseCountdown");
}

engine::Routine Red4GetCashRewardWindow::CloseCountdown(
    engine::Handle<Red4GetCashRewardWindow> window) {
    // The window is looked up anew after every wait because it may have been closed meanwhile.
    // With 2 seconds the loop writes "2s", waits, writes "1s", waits, and only then is the block
    // on closing lifted.
    for (int left = kCloseCountdownSeconds; left > 0; --left) {
        Red4GetCashRewardWindow* w = window.Get();
        if (!w || !w->ctrl()) co_return;
        SetText(w->ctrl()->closeDesc, engine::Str(left, "s"));
        co_await engine::WaitSeconds{1};
    }
    Red4GetCashRewardWindow* w = window.Get();
    if (!w || !w->ctrl()) co_return;
    w->isStartCount = false;
    SetText(w->ctrl()->closeDesc, "直接领取");
    SetActive(w->ctrl()->closeDesc, true);
}

void Red4GetCashRewardWindow::CountedClose() {
    const int count = ContinuousCloseNum() + 1;
    SetContinuousCloseNum(count);
    const int every = RedPacketGlobalConfig::redPacketConfig().red4_ContinuousCloseShowCP;
    // 0 never matches here: the setting switches the interstitial off.
    if (every != 0 && GlobalRedPacketManager::EveryNth(count, every) &&
        red4ui::InterstitialReady()) {
        // A new run starts only when an interstitial is shown; with none ready the count is kept
        // and goes on growing with the next close.
        SetContinuousCloseNum(0);
        engine::Log::Info("连续关闭播放插屏");
        RedPacketGlobalConfig::ShowInterstitialAD(kClosePlacement, nullptr);
    }
    CloseWindow();
}

void Red4GetCashRewardWindow::CloseWindow() {
    if (isStartCount) return;
    ForceClose();
}

// Does not ask isStartCount, unlike CloseWindow. The comparison keeps a window that is no longer
// the registered one from closing its successor.
void Red4GetCashRewardWindow::ForceClose() {
    if (GameUIManager* windows = GameUIManager::Peek())
        if (windows->GetUI<Red4GetCashRewardWindow>() == this)
            windows->CloseUI<Red4GetCashRewardWindow>();
}

void Red4GetCashRewardWindow::OnDoubleClick() {
    const Red2GetCashRewardParams* p = params();
    if (!p || p->RewardType == DoubleRewardType::None) {
        CloseWindow();
        return;
    }
    // A watched video whose doubling is still on the wire would be lost to a second one.
    if (isDoubling) return;
    Red2AndroidUtils::Instace().ShowTips(Red2GetCashRewardWindow::kDoubleVideoTips, 0);
    // Copied now, because the callback may run after the window and its parameters are gone.
    const DoubleRewardType type = p->RewardType;
    const double money = p->money;
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    engine::Handle<Red4GetCashRewardWindow> self(this);
    listener->onCloseListener = [self, type, money](const std::string&, double) {
        // With the window gone the request is still sent, since the video was watched. With it
        // open, isDoubling lets only one request out at a time, even if two videos were started
        // before the first one closed.
        Red4GetCashRewardWindow* w = self.Get();
        if (w) {
            if (w->isDoubling) return;
            w->isDoubling = true;
        }
        SetContinuousCloseNum(0);
        std::make_shared<CGDoubleReward>(int(type))
            ->SendMessage(5000)
            .OnReply(
                [self, money](GCDoubleReward& reply) { ReceiveDoubleReward(self, money, reply); })
            .OnError([self] {
                if (Red4GetCashRewardWindow* window = self.Get()) window->isDoubling = false;
            });
    };
    // No flag is set before the video starts, so one that fails to start leaves nothing to undo.
    RedPacketGlobalConfig::ShowRewardAD(
        engine::Str(Red2GetCashRewardWindow::kDoublePlacementPrefix, DoubleRewardTypeName(type)),
        std::move(listener), true);
}

// Static and given the window's amount by value, so that the new balance is stored and the result
// window opened even after this window has closed.
void Red4GetCashRewardWindow::ReceiveDoubleReward(engine::Handle<Red4GetCashRewardWindow> window,
                                                  double windowMoney, const GCDoubleReward& reply) {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr;
    // Open, the window's closing flight broadcasts the new balance; closed meanwhile, nothing
    // else would, so the change is broadcast here.
    const bool broadcast = !window;
    if (login) {
        login->SetCurrentMoney(reply.currentMoney, broadcast);
        login->SetCurrentGold(reply.currentGold, broadcast);
        engine::Log::Info(engine::Str("翻倍后余额 ", login->GetCurrentMoney()));
    }
    std::string text = "<size=66>余额 +";
    // The reply's amount comes on top of what the window showed: 0.30 shown and 0.60 in the reply
    // read "0.90元", while for bonus type 1 a sum of 60 reads "60金币". Zero or less adds no amount
    // to the text.
    if (double amount = reply.GetRewardNum(); amount > 0) {
        const double total = amount + windowMoney;
        text += reply.bonusType == 1 ? engine::Str(int64_t(std::llround(total)), "金币")
                                     : engine::Format("{0:F2}元", total);
    }
    if (reply.exp > 0) {
        text += engine::Str(" ", RedPacketUtils::GetMoneySHow(reply.exp), "点福利值");
        if (login) {
            login->SetWelfareLevel(reply.welfareLevel);
            login->TakeWelfareExp(reply.welfareExp, true);
        }
    }
    text += "</size>";
    if (Red4GetCashRewardWindow* w = window.Get()) {
        w->isStartCount = false;
        w->isDoubling = false;
        w->ForceClose();
    }
    uiframework::Windows::Open(
        "Red2GetADRewardWindow",
        Red2GetADRewardWindowParameter{.bounusType = reply.bonusType, .contentDesc = text});
}

// Runs for the plain close and the doubled one alike. The flight gets the window's own amount, not
// the multiplied total, and closeAction comes last, after the banner and the flight calls.
void Red4GetCashRewardWindow::OnClose() {
    WindowBase::OnClose();
    const Red2GetCashRewardParams* p = params();
    if (!p) return;
    if (p->RewardType == DoubleRewardType::GamePass) RedPacketGlobalConfig::OnGamePassClick();
    if (isHideBanner) red4ui::ShowBanner();
    red4ui::FlyReward(p->money, p->bonusType);
    if (p->closeAction) p->closeAction();
}

}  // namespace vumo::cashRedPacket
