#pragma once
// One adapter over every configured ad source: creates an adapter per source by class name and
// routes each call. Configuration order is priority order: a show goes to the first source that
// serves that kind and is ready.
#include <memory>
#include <string>
#include <vector>

#include "ads/IAdAdapter.h"

namespace VumoGames::ad {

class CompositeAdAdapter : public IAdAdapter {
public:
    // Sources without an adapter class are logged and left out.
    void init(const std::vector<AdConfig>& adConfigs);
    // The first adapter whose source has this ad id; null when none.
    IAdAdapter* GetAdAdapter(const std::string& adID) const;
    size_t AdapterCount() const { return _adAdapters.size(); }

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
    const AdConfig* getConfig() const override { return nullptr; }

private:
    std::vector<std::unique_ptr<IAdAdapter>> _adAdapters;
};

}  // namespace VumoGames::ad
