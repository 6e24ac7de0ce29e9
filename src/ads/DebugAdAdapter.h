#pragma once
// The desktop's ad source: shows nothing and answers every call at once. Its shows close
// straight away with price 0 and are reported to the maker's tracker.
#include <optional>

#include "ads/IAdAdapter.h"

namespace VumoGames::ad {

class DebugAdAdapter : public IAdAdapter {
public:
    void init(const std::string& appID, const std::string& appKey, const AdConfig& config) override;
    void preloadRewardVideoAd(bool vertical, AdLoadListenerPtr listener,
                              bool isIgnoreReady) override;
    void preloadInterstitialAd(int width, int height, bool vertical, AdLoadListenerPtr listener,
                               bool isIgnoreReady) override;
    void hideBanner() override;
    void showBannerAd(int width, int height, bool showAtTop, AdShowListenerPtr listener) override;
    bool showInterstitialAd(AdShowListenerPtr listener, const std::string& position) override;
    bool showRewardVideo(AdShowListenerPtr listener, const std::string& position) override;
    bool canShowRewardAd() override;
    bool canShowInterstitialAd() override;
    void showNative(float x, float y, float width, float height,
                    const std::string& position) override;
    void hideNative() override;
    void showSplash() override;
    bool canShowHighInterstitialAdPrice(float price) override;
    bool canShowHighRewardAdPrice(float price) override;
    const AdConfig* getConfig() const override { return adConfig ? &*adConfig : nullptr; }

private:
    std::optional<AdConfig> adConfig;
};

}  // namespace VumoGames::ad
