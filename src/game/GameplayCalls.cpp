/*
 * Passes gameplay requests on to the ad manager and the event tracker. The ad manager is looked up
 * on each call, and without one the ad calls do nothing.
 */
#include "game/GameplayCalls.h"

#include <memory>

#include "ads/AdManager.h"
#include "ads/AdShowListener.h"
#include "analytics/DataTrackingManager.h"
#include "engine/core/GameObject.h"

using VumoGames::ad::AdManager;

namespace GameplayCalls {

void ShowBanner(bool show) {
    if (AdManager* ads = AdManager::Instance()) show ? ads->showBannerAd() : ads->hideBanner();
}

void Track(const std::string& name, const std::map<std::string, std::string>& params) {
    VumoGames::Tracking::TrackParams list(params.begin(), params.end());
    VumoGames::Tracking::DataTrackingManager::trackEvent(name, list);
}

// Returns false when no ad can be shown, and then completion has not run and never will, so the
// caller must continue by itself, as CPADCount does. On true, completion waits for the ad to close
// or be dismissed.
bool ShowAd(const std::string& placement, bool rewarded, std::function<void()> completion) {
    AdManager* ads = AdManager::Instance();
    if (!ads) return false;
    if (rewarded ? !ads->canShowRewardAd(true) : !ads->canShowInterstitialAd()) return false;
    auto once = std::make_shared<std::function<void()>>(std::move(completion));
    auto run = [once] {
        // Both listeners share this function. The first to fire empties it before calling, so a
        // second event, even one raised during the call, finds nothing to run.
        if (!*once) return;
        auto f = std::move(*once);
        *once = nullptr;
        f();
    };
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    listener->onCloseListener = [run](const std::string&, double) { run(); };
    listener->onDissmissListener = [run](const std::string&) { run(); };
    if (rewarded)
        ads->ShowRewardBasedVideoWithKey(listener, placement);
    else
        ads->ShowInterstitialWithKey(listener, placement);
    return true;
}

void ShowNative(engine::GameObject* area, const std::string& placement) {
    if (AdManager* ads = AdManager::Instance(); ads && area)
        ads->showNative(&area->transform(), 0, 0, placement);
}

void HideNative() {
    if (AdManager* ads = AdManager::Instance()) ads->hideNative();
}

}  // namespace GameplayCalls
