/*
 * Decides whether a rewarded video or an interstitial can be shown and ties the caller's action to
 * the ad's close event. Both ShowRewardVideo overloads funnel into ShowRewardVideoBase, each
 * leaving the other's callback empty. A rewarded request either reaches the ad manager with a
 * fresh listener, or returns false and, if tips are wanted, raises failedShowCount, which picks
 * the toast text.
 */
#include "ads/PuzzleADManager.h"

#include <memory>

#include "ads/AdManager.h"
#include "ads/AdShowListener.h"
#include "engine/web/Network.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/ui/Toast.h"

using vumo::uiframework::Toast;
using VumoGames::ad::AdManager;
using VumoGames::ad::AdShowListener;

bool PuzzleADManager::ShowRewardVideo(const std::string& position, std::function<void()> callback,
                                      bool needTips) {
    return ShowRewardVideoBase(position, std::move(callback), {}, needTips);
}

bool PuzzleADManager::ShowRewardVideo(const std::string& position,
                                      std::function<void(double)> priceCallback, bool needTips) {
    return ShowRewardVideoBase(position, {}, std::move(priceCallback), needTips);
}

bool PuzzleADManager::ShowRewardVideoBase(const std::string& position,
                                          std::function<void()> callback,
                                          std::function<void(double)> priceCallback,
                                          bool needTips) {
    AdManager* ads = AdManager::Instance();
    if (ads && ads->canShowRewardAd(true)) {
        // A ready video ends the run of misses, even if the show call below then returns false.
        failedShowCount = 0;
        auto listener = std::make_shared<AdShowListener>();
        listener->onCloseListener = [callback = std::move(callback),
                                     priceCallback = std::move(priceCallback)](const std::string&,
                                                                               double price) {
            // Each overload fills one of the two; calling an empty std::function would throw,
            // hence the tests.
            if (callback) callback();
            if (priceCallback) priceCallback(price);
        };
        // A video that no source took never closes: the caller must not wait for it.
        return ads->ShowRewardBasedVideoWithKey(listener, position);
    }
    // A silent request leaves before the counter, so it neither counts as a miss nor shows a
    // toast.
    if (!needTips) return false;
    ++failedShowCount;
    const auto& config =
        VumoGames::Config::GameConfigHelper::GetConfig<VumoGames::Config::GameConfig>();
    // With rewardADTipsCount at 3, misses 1 and 2 get a text chosen by network state; miss 3 and
    // later ones suggest a restart.
    if (failedShowCount < config.rewardADTipsCount)
        Toast(engine::Network::Reachability() != engine::NetworkReachability::NotReachable
                  ? "视频还没准备好，请稍后再试"
                  : "连接失败，请检查您的网络");
    else
        Toast("视频还没准备好，请尝试重启游戏");
    return false;
}

bool PuzzleADManager::ShowInterstitialVideo(const std::string& position,
                                            std::function<void()> callback) {
    AdManager* ads = AdManager::Instance();
    // The callback is dropped without running here, so on false the caller must carry on by
    // itself.
    if (!ads || !ads->canShowInterstitialAd()) return false;
    auto listener = std::make_shared<AdShowListener>();
    listener->onCloseListener = [callback = std::move(callback)](const std::string&, double) {
        if (callback) callback();
    };
    // The manager closes an interstitial that no source took, so the action runs either way.
    ads->ShowInterstitialWithKey(listener, position);
    return true;
}
