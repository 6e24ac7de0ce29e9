/*
 * Spreads the ad calls over the adapters built from the configuration list. The list form of init
 * fills _adAdapters in order, and the routed calls then walk that vector, using Serves to ask
 * whether a source's config enables the kind of ad. Preloads and hideBanner reach all enabled
 * sources, while shows, native calls and the splash go to the first that qualifies. With no
 * adapters, the walks do nothing or answer false.
 */
#include "ads/CompositeAdAdapter.h"

#include "ads/AdAdapterFactory.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace VumoGames::ad {
namespace {

using Flag = bool AdConfig::*;

// Flag points to a bool member of AdConfig, so one test covers the different kinds: passing
// &AdConfig::enableReward reads that adapter's enableReward. An adapter that reports no config
// serves nothing.
bool Serves(const IAdAdapter& adapter, Flag flag) {
    const AdConfig* config = adapter.getConfig();
    return config && config->*flag;
}

}  // namespace

// Appends to the list without clearing it, so it is meant to run once per composite.
void CompositeAdAdapter::init(const std::vector<AdConfig>& adConfigs) {
    for (const AdConfig& config : adConfigs) {
        engine::Log::Info(engine::Str("Initialize Ad:", config.adID));
        std::unique_ptr<IAdAdapter> adapter =
            AdAdapterFactory::Create(AdAdapterFactory::ClassNameFor(config.adID));
        if (!adapter) {
            engine::Log::Error(engine::Str("AdAdapter is Null![adID=", config.adID, "]"));
            continue;
        }
        // Set up before it joins the list, because Serves relies on the config the adapter
        // reports.
        adapter->init(config.appID, config.appKey, config);
        _adAdapters.push_back(std::move(adapter));
    }
}

// The adapter stays owned by _adAdapters, so the pointer must not be deleted or kept beyond this
// composite's life.
IAdAdapter* CompositeAdAdapter::GetAdAdapter(const std::string& adID) const {
    for (const auto& adapter : _adAdapters)
        if (const AdConfig* config = adapter->getConfig(); config && config->adID == adID)
            return adapter.get();
    return nullptr;
}

// The interface requires this single-source form, but it does nothing here; sources come in
// through the list form.
void CompositeAdAdapter::init(const std::string&, const std::string&, const AdConfig&) {}

void CompositeAdAdapter::preloadRewardVideoAd(bool vertical, AdLoadListenerPtr listener,
                                              bool isIgnoreReady) {
    // The listener is copied, not moved, because several sources may be enabled. They share the
    // one object, which can therefore hear a result from each of them.
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableReward))
            adapter->preloadRewardVideoAd(vertical, listener, isIgnoreReady);
}

void CompositeAdAdapter::preloadInterstitialAd(int width, int height, bool vertical,
                                               AdLoadListenerPtr listener, bool isIgnoreReady) {
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableInterstitial))
            adapter->preloadInterstitialAd(width, height, vertical, listener, isIgnoreReady);
}

void CompositeAdAdapter::hideBanner() {
    // Goes to all banner sources, although showBannerAd uses just the first.
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableBanner)) adapter->hideBanner();
}

void CompositeAdAdapter::showBannerAd(int width, int height, bool showAtTop,
                                      AdShowListenerPtr listener) {
    // Returning from inside the loop is what allows the move: the listener is not read again after
    // it has been given away.
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableBanner))
            return adapter->showBannerAd(width, height, showAtTop, std::move(listener));
}

bool CompositeAdAdapter::showInterstitialAd(AdShowListenerPtr listener,
                                            const std::string& position) {
    // Readiness is tested here as well, so a caller need not ask first. If the first source is
    // enabled but not loaded and the second is loaded, the second gets the show. Once a source is
    // chosen its answer is final: should it return false, no later source is tried.
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableInterstitial) && adapter->canShowInterstitialAd())
            return adapter->showInterstitialAd(std::move(listener), position);
    return false;
}

bool CompositeAdAdapter::showRewardVideo(AdShowListenerPtr listener, const std::string& position) {
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableReward) && adapter->canShowRewardAd())
            return adapter->showRewardVideo(std::move(listener), position);
    return false;
}

bool CompositeAdAdapter::canShowRewardAd() {
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableReward) && adapter->canShowRewardAd()) return true;
    return false;
}

bool CompositeAdAdapter::canShowInterstitialAd() {
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableInterstitial) && adapter->canShowInterstitialAd())
            return true;
    return false;
}

void CompositeAdAdapter::showNative(float x, float y, float width, float height,
                                    const std::string& position) {
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableNative))
            return adapter->showNative(x, y, width, height, position);
}

void CompositeAdAdapter::hideNative() {
    // Chooses by the same test as showNative, so the hide reaches the adapter that got the show as
    // long as the flags have not changed.
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableNative)) return adapter->hideNative();
}

void CompositeAdAdapter::showSplash() {
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableSplash)) return adapter->showSplash();
}

bool CompositeAdAdapter::canShowHighInterstitialAdPrice(float price) {
    // The price is not compared here; each enabled source judges it, and one yes is enough.
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableInterstitial) &&
            adapter->canShowHighInterstitialAdPrice(price))
            return true;
    return false;
}

bool CompositeAdAdapter::canShowHighRewardAdPrice(float price) {
    for (auto& adapter : _adAdapters)
        if (Serves(*adapter, &AdConfig::enableReward) && adapter->canShowHighRewardAdPrice(price))
            return true;
    return false;
}

}  // namespace VumoGames::ad
