/*
 * Runs the reward pop-up from filling to closing, including the video that doubles the reward.
 * FillReward picks the layout and either starts CloseCountdown or, for a level pass without
 * reward, leaves the ad button as the way on. While isStartCount is set, CloseWindow refuses to
 * act. The ad's close callback sends CGDoubleReward, and ReceiveDoubleReward books the reply,
 * closes this window and opens the confirmation. Callbacks and the countdown hold handles, because
 * the window can go before they run.
 */
#include "cashRedPacket/ui/Red2GetCashRewardWindow.h"

#include <array>
#include <cmath>

#include "ads/AdManager.h"
#include "ads/AdShowListener.h"
#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketUtils.h"
#include "cashRedPacket/ui/Red2GetADRewardWindow.h"
#include "cashRedPacket/ui/RedPacketRedMoveManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"
#include "platform/Red2AndroidUtils.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;
using VumoGames::ad::AdManager;

// The names must stand in the order of the enumeration, as its value is the index: 2 gives
// "GamePass". Values outside the table, such as 12, give "None", and a negative one becomes a huge
// index and does the same.
std::string_view DoubleRewardTypeName(DoubleRewardType type) {
    static constexpr std::array<std::string_view, 12> kNames{
        "None",         "Sign",    "GamePass",   "RedRain",      "BubbleRed", "AD",
        "EveryDayTask", "Achieve", "MomentSign", "CountDownRed", "BubbleBox", "TimeCount"};
    size_t index = size_t(type);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

namespace {

// Keeps two decimals, so 0.3 reads "+0.30元".
std::string MoneyText(double money) {
    return engine::Format("+{0:F2}元", money);
}
// Rounds to whole gold, so 99.6 reads "+100金币".
std::string GoldText(double gold) {
    return engine::Str("+", int64_t(std::llround(gold)), "金币");
}

// Null while the ad manager has not been instantiated, so callers test the result before use.
AdManager* Ads() {
    return AdManager::IsInstantiated() ? AdManager::Instance() : nullptr;
}

void HideShowingNative() {
    if (AdManager* ads = Ads(); ads && ads->isShowingNative) ads->hideNative();
}

}  // namespace

void Red2GetCashRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    if (AdManager* ads = Ads(); ads && ads->isShowBanner) {
        ads->hideBanner();
        // Remembered so that OnClose brings back only a banner that this window took away.
        isHideBanner = true;
    }
    Red2GetCashRewardWindowCtrl* ctrl = this->ctrl();
    engine::Handle<Red2GetCashRewardWindow> self(this);
    auto close = [self] {
        if (Red2GetCashRewardWindow* window = self.Get()) window->CloseWindow();
    };
    for (auto* button : {ctrl->textCloseBtn.Get(), ctrl->imageCloseBtn.Get()})
        if (button) {
            button->onClick.AddListener(close);
            // Both close buttons start hidden, and CloseCountdown shows one of them at its end.
            button->gameObject().SetActive(false);
        }
    SetActive(ctrl->passGameImg, false);
    SetActive(ctrl->guideHand, CGBase::UserStrategy() == GCRegister::D_USER);
    SetText(ctrl->getRewardTipsText, RedPacketGlobalConfig::DoubleRewardCloseTips);
    // The badge swells to 1.2 and shrinks back, half a second each way, without end (-1 loops).
    if (engine::GameObject* badge = ctrl->multiBg.Get())
        engine::DoScale(badge->transform(), 1.2f, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::OutBack);
    if (engine::Button* ad = ctrl->adRewardBtn.Get())
        ad->onClick.AddListener([self] {
            if (Red2GetCashRewardWindow* window = self.Get()) window->OnAdRewardClick();
        });
    if (RedPacketGlobalConfig::isOpenNativeAD())
        if (AdManager* ads = Ads(); ads && ctrl->adRect)
            ads->showNative(&ctrl->adRect->transform(), 0, 0, kNativePlacement,
                            ctrl->ctrlCanvas.Get());
}

void Red2GetCashRewardWindow::OnCreated() {
    FillReward();
}

// Welfare points above zero select the two-reward layout, where the cash entry is hidden if money
// is 0. Otherwise the single layout shows gold or cash. With money 0 and 5 points, only the points
// entry is seen.
void Red2GetCashRewardWindow::FillReward() {
    Red2GetCashRewardWindowCtrl* ctrl = this->ctrl();
    if (!params() || !ctrl) return;
    const Red2GetCashRewardParams& p = *params();
    if (p.fuLiReward > 0) {
        SetActive(ctrl->twoRewardListObj, true);
        SetActive(ctrl->oneRewardObj, false);
        SetActive(ctrl->redRewardObj, p.money > 0);
        if (p.money > 0) SetText(ctrl->redRewardNum, MoneyText(p.money));
        SetActive(ctrl->fuLiRewardObj, true);
        SetText(ctrl->fuLiRewardNum,
                engine::Str("+", RedPacketUtils::GetMoneySHow(p.fuLiReward), "点"));
    } else {
        SetActive(ctrl->twoRewardListObj, false);
        SetActive(ctrl->oneRewardObj, true);
        bool gold = p.bonusType == 1;
        if (engine::Image* icon = ctrl->rewardIcon.Get())
            icon->sprite = gold ? ctrl->goldIcon : ctrl->redPacketIcon;
        SetText(ctrl->rewardNum, gold ? GoldText(p.money) : MoneyText(p.money));
        // Set only in the single layout, so a level pass that won welfare points still counts down
        // and offers the video.
        isShowPassIcon = p.money == 0 && p.RewardType == DoubleRewardType::GamePass;
    }
    // Returns before the countdown starts, so isStartCount stays false and the ad button, now
    // worded to go on, can close the window at once.
    if (isShowPassIcon) {
        SetActive(ctrl->textCloseBtn, false);
        SetActive(ctrl->imageCloseBtn, false);
        SetActive(ctrl->imageCloseCount, false);
        SetActive(ctrl->rewardIcon, false);
        SetActive(ctrl->rewardNum, false);
        SetActive(ctrl->multiBg, false);
        SetText(ctrl->adBtnText, RedPacketGlobalConfig::DoubleRewardCloseTips2);
        SetActive(ctrl->passGameImg, true);
        return;
    }
    ctrl->StartRoutine(CloseCountdown(engine::Handle<Red2GetCashRewardWindow>(this)),
                       "Red2GetCashRewardWindow.CloseCountdown");
}

// Shows 3, 2 and 1 for a second each. The window is looked up again after every wait, since it may
// have closed in between, and the routine then ends.
engine::Routine Red2GetCashRewardWindow::CloseCountdown(
    engine::Handle<Red2GetCashRewardWindow> window) {
    for (int left = kCloseCountdownSeconds; left > 0; --left) {
        Red2GetCashRewardWindow* w = window.Get();
        Red2GetCashRewardWindowCtrl* ctrl = w ? w->ctrl() : nullptr;
        if (!ctrl) co_return;
        // Blocks CloseWindow until the count has run out or FinishDoubling clears it.
        w->isStartCount = true;
        SetActive(ctrl->textCloseBtn, false);
        SetActive(ctrl->imageCloseBtn, false);
        SetActive(ctrl->imageCloseCount, true);
        SetText(ctrl->imageCloseCount, std::to_string(left));
        co_await engine::WaitSeconds{1};
    }
    Red2GetCashRewardWindow* w = window.Get();
    Red2GetCashRewardWindowCtrl* ctrl = w ? w->ctrl() : nullptr;
    if (!ctrl) co_return;
    SetActive(ctrl->imageCloseCount, false);
    w->isStartCount = false;
    // A level pass gets the text button to close with, every other reward type the image button.
    bool pass = w->params() && w->params()->RewardType == DoubleRewardType::GamePass;
    SetActive(pass ? ctrl->textCloseBtn : ctrl->imageCloseBtn, true);
}

void Red2GetCashRewardWindow::CloseWindow() {
    if (isStartCount) return;
    if (GameUIManager* windows = GameUIManager::Peek()) {
        // Leaves a later window of the same kind open when a stale call arrives.
        if (windows->GetUI<Red2GetCashRewardWindow>() == this)
            windows->CloseUI<Red2GetCashRewardWindow>();
    }
}

void Red2GetCashRewardWindow::OnAdRewardClick() {
    if (isShowPassIcon || !params()) {
        CloseWindow();
        return;
    }
    Red2AndroidUtils::Instace().ShowTips(kDoubleVideoTips, 0);
    // Copied out now, because the window and its parameters may be gone when the video closes.
    DoubleRewardType type = params()->RewardType;
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    engine::Handle<Red2GetCashRewardWindow> self(this);
    listener->onCloseListener = [self, type](const std::string&, double) {
        std::make_shared<CGDoubleReward>(int(type))->SendMessage(5000).OnReply(
            [self](GCDoubleReward& reply) { ReceiveDoubleReward(self, reply); });
    };
    // The placement joins the prefix and the type's name, for example "DoubleRewardGamePass".
    RedPacketGlobalConfig::ShowRewardAD(
        engine::Str(kDoublePlacementPrefix, DoubleRewardTypeName(type)), listener, true);
}

// Static and given a handle, so the balances are booked and the confirmation opens even if the
// window closed while the request was under way.
void Red2GetCashRewardWindow::ReceiveDoubleReward(engine::Handle<Red2GetCashRewardWindow> window,
                                                  const GCDoubleReward& reply) {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr;
    // Open, the window's closing flight broadcasts the new balance; closed meanwhile, nothing
    // else would, so the change is broadcast here.
    bool broadcast = !window;
    if (login) {
        login->SetCurrentMoney(reply.currentMoney, broadcast);
        login->SetCurrentGold(reply.currentGold, broadcast);
    }
    std::string text = "获得翻倍奖励 +";
    // With bonusType 1 and a reward of 20 the text ends in "+20金币". A reward of 0 adds nothing
    // here and leaves the plus sign to the welfare points below.
    if (double reward = reply.GetRewardNum(); reward > 0)
        text += reply.bonusType == 1 ? engine::Str(int64_t(std::llround(reward)), "金币")
                                     : engine::Format("{0:F2}元", reward);
    if (reply.exp > 0) {
        text += engine::Str(" ", RedPacketUtils::GetMoneySHow(reply.exp), "点福利值");
        if (login) {
            login->SetWelfareLevel(reply.welfareLevel);
            login->TakeWelfareExp(reply.welfareExp, true);
        }
    }
    // Closes the reward window before the confirmation opens.
    if (Red2GetCashRewardWindow* w = window.Get()) w->FinishDoubling(reply);
    if (GameUIManager* windows = GameUIManager::GetInstance())
        windows->OpenUI<Red2GetADRewardWindow>(
            {.bounusType = reply.bonusType, .contentDesc = text});
}

void Red2GetCashRewardWindow::FinishDoubling(const GCDoubleReward&) {
    if (Red2GetCashRewardWindowCtrl* ctrl = this->ctrl()) SetActive(ctrl->adRewardBtn, false);
    // The reply can arrive while the countdown still runs, and CloseWindow would then return
    // without closing.
    isStartCount = false;
    CloseWindow();
}

// The order is fixed here: OnGamePassClick for a level pass, then the banner and native ad, then
// the icon flight, and the caller's closeAction near the end.
void Red2GetCashRewardWindow::OnClose() {
    WindowBase::OnClose();
    if (!params()) return;
    const Red2GetCashRewardParams& p = *params();
    if (p.RewardType == DoubleRewardType::GamePass) RedPacketGlobalConfig::OnGamePassClick();
    if (AdManager* ads = Ads(); ads && isHideBanner) ads->showBannerAd();
    HideShowingNative();
    // A pop-up without any reward starts no flight. Welfare points alone do start one, with
    // bonusType choosing between gold and money.
    if (p.money > 0 || p.fuLiReward > 0) {
        if (RedPacketRedMoveManager* flight = RedPacketRedMoveManager::Instance()) {
            if (p.bonusType == 1)
                flight->AddGold(nullptr);
            else
                flight->AddMoney(nullptr);
        }
    }
    if (p.closeAction) p.closeAction();
    // Checked again because closeAction runs the caller's code, which may have brought up a native
    // ad.
    if (RedPacketGlobalConfig::isOpenNativeAD()) HideShowingNative();
}

}  // namespace vumo::cashRedPacket
