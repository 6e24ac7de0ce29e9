#pragma once
// What the ad manager asks of an ad network. One adapter exists per configured source.
#include <string>

#include "ads/AdLoadListener.h"
#include "ads/AdShowListener.h"
#include "framework/config/AdConfig.h"

namespace VumoGames::ad {

using VumoGames::Config::AdConfig;

class IAdAdapter {
public:
    virtual ~IAdAdapter() = default;
    virtual void init(const std::string& appID, const std::string& appKey,
                      const AdConfig& config) = 0;
    virtual void preloadRewardVideoAd(bool vertical, AdLoadListenerPtr listener,
                                      bool isIgnoreReady) = 0;
    virtual void preloadInterstitialAd(int width, int height, bool vertical,
                                       AdLoadListenerPtr listener, bool isIgnoreReady) = 0;
    virtual void hideBanner() = 0;
    virtual void showBannerAd(int width, int height, bool showAtTop,
                              AdShowListenerPtr listener) = 0;
    // True when the show was started: the listener will then hear a close or a dismiss.
    virtual bool showInterstitialAd(AdShowListenerPtr listener, const std::string& position) = 0;
    virtual bool showRewardVideo(AdShowListenerPtr listener, const std::string& position) = 0;
    // A rewarded video is loaded and may be shown now.
    virtual bool canShowRewardAd() = 0;
    virtual bool canShowInterstitialAd() = 0;
    // Screen pixels, origin top left.
    virtual void showNative(float x, float y, float width, float height,
                            const std::string& position) = 0;
    virtual void hideNative() = 0;
    virtual void showSplash() = 0;
    // An ad worth at least `price` is loaded.
    virtual bool canShowHighInterstitialAdPrice(float price) = 0;
    virtual bool canShowHighRewardAdPrice(float price) = 0;
    // The source the adapter was set up with; null when it has none.
    virtual const AdConfig* getConfig() const = 0;
};

}  // namespace VumoGames::ad
