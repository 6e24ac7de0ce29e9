/*
 * Declares an adapter that stands in front of several others, one per ad id, and owns them. Set-up
 * goes through the init that takes placements, which fills the maps and lists at the bottom; the
 * two preload overrides then read those lists and move the indexes. The remaining overrides are
 * stubs with fixed answers that do not touch this state.
 */
#pragma once
// Placement-based preloading: the placements of each kind are loaded one per call, in turn,
// through the networks that implement IQueueAdAdapter. Shows and checks are not routed here.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdPlacementConfig.h"
#include "ads/IAdAdapter.h"

namespace VumoGames::ad {

class QueueAdAdapter : public IAdAdapter {
public:
    int interstitialCacheSize = 0;
    int rewardCacheSize = 0;

    // The two sizes are kept in the public fields and do not limit the preloads made here.
    void init(int interstitialCacheSize, int rewardCacheSize,
              const std::vector<AdPlacementConfig>& placementConfigs);
    // Borrowed pointer: the adapter stays owned by this object. Null when the id is unknown or its
    // adapter could not be created.
    IAdAdapter* getAdAdapter(const std::string& adID) const;
    // The per-network source built at init; null for an unknown ad id.
    const AdConfig* GetNetworkConfig(const std::string& adID) const;
    void showHighPrice(AdShowListenerPtr listener, const std::string& position);
    void onInterstitialAdError(const std::string& placementID);
    void onInterstitialAdClose(const std::string& placementID);
    void onRewardAdError(const std::string& placementID);
    void onRewardAdClose(const std::string& placementID);

    void init(const std::string& appID, const std::string& appKey, const AdConfig& config) override;
    void preloadRewardVideoAd(bool vertical, AdLoadListenerPtr listener,
                              bool isIgnoreReady) override;
    void preloadInterstitialAd(int width, int height, bool vertical, AdLoadListenerPtr listener,
                               bool isIgnoreReady) override;
    void hideBanner() override {}
    void showBannerAd(int, int, bool, AdShowListenerPtr) override {}
    // False means no ad was started; the listener passed in is dropped without a call.
    bool showInterstitialAd(AdShowListenerPtr, const std::string&) override { return false; }
    bool showRewardVideo(AdShowListenerPtr, const std::string&) override { return false; }
    // A constant, not a readiness check: no network is asked.
    bool canShowRewardAd() override { return true; }
    bool canShowInterstitialAd() override { return true; }
    void showNative(float, float, float, float, const std::string&) override {}
    void hideNative() override {}
    void showSplash() override {}
    bool canShowHighInterstitialAdPrice(float price) override;
    bool canShowHighRewardAdPrice(float price) override;
    // Callers must expect null: configs are held per network, see GetNetworkConfig.
    const AdConfig* getConfig() const override { return nullptr; }

private:
    void PreloadNext(const std::vector<AdPlacementConfig>& configs, int& index,
                     const AdLoadListenerPtr& listener);

    std::map<std::string, std::unique_ptr<IAdAdapter>> _adAdapters;
    // Keyed by ad id, with the placement ids of each kind joined by commas. An entry remains even
    // if its adapter could not be created.
    std::map<std::string, AdConfig> _networkConfigs;
    std::map<std::string, AdPlacementInstance> _rewardInstances;
    std::map<std::string, AdPlacementInstance> _interstitialInstances;
    // Placements in the order given to init, which is also the preload order.
    std::vector<AdPlacementConfig> rewardConfigs;
    std::vector<AdPlacementConfig> interstitialConfigs;
    // Next position to preload in rewardConfigs; PreloadNext wraps it to 0 after the last one.
    int currentRewardLoadIndex = 0;
    int currentInterstitialLoadIndex = 0;
};

}  // namespace VumoGames::ad
