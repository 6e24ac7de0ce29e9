/*
 * Wraps the ad manager, the reward texts and the icon flight in free functions for pop-ups. Ad
 * calls go through Ads(), which yields null until the manager exists, so each caller handles a
 * missing manager; the two reward video functions ask their hook first.
 */
#include "cashRedPacket/ui/Red4UiShared.h"

#include <cmath>

#include "ads/AdManager.h"
#include "cashRedPacket/ui/RedPacketRedMoveManager.h"
#include "engine/core/Format.h"

namespace vumo::cashRedPacket::red4ui {

using VumoGames::ad::AdManager;

namespace {
AdManager* Ads() {
    return AdManager::IsInstantiated() ? AdManager::Instance() : nullptr;
}
}  // namespace

void HideNative() {
    if (AdManager* ads = Ads(); ads && ads->isShowingNative) ads->hideNative();
}

bool HideBannerAndNative() {
    HideNative();
    AdManager* ads = Ads();
    if (!ads || !ads->isShowBanner) return false;
    ads->hideBanner();
    return true;
}

void ShowBanner() {
    if (AdManager* ads = Ads()) ads->showBannerAd();
}

bool InterstitialReady() {
    AdManager* ads = Ads();
    return !ads || ads->canShowInterstitialAd();
}

std::string RewardText(double amount, int bonusType) {
    // Gold is rounded to a whole number, so 29.5 gives "+30金币", while cash keeps two decimals.
    if (bonusType == 1) return engine::Str("+", int64_t(std::llround(amount)), "金币");
    return engine::Format("+{0:F2}元", amount);
}

void FlyReward(double amount, int bonusType) {
    // Written as a negated test so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0)) return;
    RedPacketRedMoveManager* flight = RedPacketRedMoveManager::Instance();
    if (!flight) return;
    if (bonusType == 1)
        flight->AddGold(nullptr);
    else
        flight->AddMoney(nullptr);
}

bool RewardVideoReady() {
    if (rewardReadyHook) return rewardReadyHook();
    AdManager* ads = Ads();
    return ads && ads->canShowRewardAd(true);
}

bool ShowRewardVideo(const std::string& position, VumoGames::ad::AdShowListenerPtr listener) {
    if (rewardShowHook) return rewardShowHook(position, std::move(listener));
    AdManager* ads = Ads();
    return ads && ads->ShowRewardBasedVideoWithKey(std::move(listener), position);
}

}  // namespace vumo::cashRedPacket::red4ui
