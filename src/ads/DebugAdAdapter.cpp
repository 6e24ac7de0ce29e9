/*
 * Answers the adapter calls without showing an ad: they log a line, the readiness checks say true,
 * and both shows send a tracking event and close at once. The only state is the config copied in
 * init, which getConfig hands out and which supplies the ids for the closes.
 */
#include "ads/DebugAdAdapter.h"

#include "analytics/VumoDataTracker.h"
#include "engine/core/Log.h"

namespace VumoGames::ad {

using engine::Log::Info;

void DebugAdAdapter::init(const std::string&, const std::string&, const AdConfig& config) {
    Info("init debug ad!");
    // Until this copy is made getConfig returns null, and the composite then routes nothing here.
    adConfig = config;
}

void DebugAdAdapter::preloadRewardVideoAd(bool, AdLoadListenerPtr, bool) {
    Info("preload debug reward ad!");
}

void DebugAdAdapter::preloadInterstitialAd(int, int, bool, AdLoadListenerPtr, bool) {
    Info("preload debug interstitial ad!");
}

void DebugAdAdapter::hideBanner() {
    Info("hide debug banner!");
}

void DebugAdAdapter::showBannerAd(int, int, bool, AdShowListenerPtr) {
    Info("show debug banner!");
}

bool DebugAdAdapter::showInterstitialAd(AdShowListenerPtr listener, const std::string&) {
    Info("show debug interstitial ad!");
    VumoGames::Tracking::VumoDataTracker::TrackDirect("DebugInterstitial");
    // The close runs before this method returns, so a caller must have its own state ready before
    // it asks for the show. No other event is sent, and the id is empty if init has not run.
    if (listener) listener->onClose(adConfig ? adConfig->interstitialID : std::string(), 0);
    return true;
}

bool DebugAdAdapter::showRewardVideo(AdShowListenerPtr listener, const std::string&) {
    Info("show debug reward ad!");
    VumoGames::Tracking::VumoDataTracker::TrackDirect("DebugReward");
    if (listener) listener->onClose(adConfig ? adConfig->rewardID : std::string(), 0);
    return true;
}

bool DebugAdAdapter::canShowRewardAd() {
    Info("canShowRewardAd debug!");
    return true;
}

bool DebugAdAdapter::canShowInterstitialAd() {
    Info("canShowInterstitialAd debug!");
    return true;
}

void DebugAdAdapter::showNative(float, float, float, float, const std::string&) {
    Info("show debug native");
}

void DebugAdAdapter::hideNative() {
    Info("hide debug native");
}

void DebugAdAdapter::showSplash() {
    Info("show debug splash");
}

bool DebugAdAdapter::canShowHighInterstitialAdPrice(float) {
    Info("can show high price");
    return true;
}

bool DebugAdAdapter::canShowHighRewardAdPrice(float) {
    Info("can show high price");
    return true;
}

}  // namespace VumoGames::ad
