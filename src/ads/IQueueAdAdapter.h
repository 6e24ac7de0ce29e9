/*
 * Lets a caller check, load and show rewarded and interstitial ads by placement id.
 */
#pragma once
// Placement-level calls of a network that can load several placement ids.
#include <string>

#include "ads/AdLoadListener.h"
#include "ads/AdShowListener.h"

namespace VumoGames::ad {

class IQueueAdAdapter {
public:
    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~IQueueAdAdapter() = default;
    virtual bool canShowReward(const std::string& placementID) = 0;
    virtual bool canShowInterstitial(const std::string& placementID) = 0;
    virtual void preloadRewardVideoAd(const std::string& placementID,
                                      AdLoadListenerPtr listener) = 0;
    virtual void preloadInterstitialAd(const std::string& placementID,
                                       AdLoadListenerPtr listener) = 0;
    // Returns nothing, unlike the shows of IAdAdapter, so the outcome can reach the caller only
    // through the listener.
    virtual void showInterstitialAd(const std::string& placementID, AdShowListenerPtr listener,
                                    const std::string& position) = 0;
    virtual void showRewardVideo(const std::string& placementID, AdShowListenerPtr listener,
                                 const std::string& position) = 0;
};

}  // namespace VumoGames::ad
