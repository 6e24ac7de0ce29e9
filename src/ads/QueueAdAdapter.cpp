/*
 * Groups ad placements by network, starts one adapter per network and later hands out preloads in
 * rotation. The placement-list init fills a rewarded and an interstitial list and merges each
 * network's ids into one AdConfig before adapters are created. The preload methods walk their own
 * list with their own index through PreloadNext. That init must run first: until then the lists
 * are empty and a preload does nothing.
 */
#include "ads/QueueAdAdapter.h"

#include "ads/AdAdapterFactory.h"
#include "ads/IQueueAdAdapter.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace VumoGames::ad {
namespace {

// Builds a comma-separated list with no leading comma: "a" and then "b" give "a,b".
void AppendId(std::string& ids, const std::string& id) {
    if (!ids.empty()) ids += ',';
    ids += id;
}

}  // namespace

void QueueAdAdapter::init(int interstitialSize, int rewardSize,
                          const std::vector<AdPlacementConfig>& placementConfigs) {
    interstitialCacheSize = interstitialSize;
    rewardCacheSize = rewardSize;
    rewardConfigs.clear();
    interstitialConfigs.clear();
    // Kept in first-seen order so the networks start in the order the placements name them.
    std::vector<std::string> order;
    for (const AdPlacementConfig& placement : placementConfigs) {
        // try_emplace leaves an existing entry alone, so a further placement of the same network
        // adds to the config already there.
        auto [it, added] = _networkConfigs.try_emplace(placement.adID);
        if (added) {
            it->second.adID = placement.adID;
            order.push_back(placement.adID);
        }
        AdConfig& config = it->second;
        if (placement.type == AdType::REWARD_AD) {
            rewardConfigs.push_back(placement);
            AppendId(config.rewardID, placement.placementID);
            config.enableReward = true;
        } else {
            // Any type other than REWARD_AD lands here.
            interstitialConfigs.push_back(placement);
            AppendId(config.interstitialID, placement.placementID);
            config.enableInterstitial = true;
        }
    }
    // A second pass, because an adapter's init must get the config with the ids of all its
    // placements already joined.
    for (const std::string& adID : order) {
        const AdConfig& config = _networkConfigs[adID];
        engine::Log::Info(engine::Str("Initialize Ad:", adID));
        std::unique_ptr<IAdAdapter> adapter =
            AdAdapterFactory::Create(AdAdapterFactory::ClassNameFor(adID));
        if (!adapter) {
            engine::Log::Error(engine::Str("AdAdapter is Null![adID=", adID, "]"));
            // The network's config and placements stay listed; getAdAdapter gives null for it and
            // PreloadNext passes over its turns.
            continue;
        }
        adapter->init(config.appID, config.appKey, config);
        _adAdapters[adID] = std::move(adapter);
    }
}

IAdAdapter* QueueAdAdapter::getAdAdapter(const std::string& adID) const {
    auto it = _adAdapters.find(adID);
    return it == _adAdapters.end() ? nullptr : it->second.get();
}

const AdConfig* QueueAdAdapter::GetNetworkConfig(const std::string& adID) const {
    auto it = _networkConfigs.find(adID);
    return it == _networkConfigs.end() ? nullptr : &it->second;
}

void QueueAdAdapter::PreloadNext(const std::vector<AdPlacementConfig>& configs, int& index,
                                 const AdLoadListenerPtr& listener) {
    // Also keeps the modulo below from dividing by zero on an empty list.
    if (index >= int(configs.size())) return;
    const AdPlacementConfig& placement = configs[size_t(index)];
    // A dynamic_cast of null gives null, so one test covers both a missing adapter and one without
    // the queue interface.
    if (auto* queue = dynamic_cast<IQueueAdAdapter*>(getAdAdapter(placement.adID))) {
        if (placement.type == AdType::REWARD_AD)
            queue->preloadRewardVideoAd(placement.placementID, listener);
        else
            queue->preloadInterstitialAd(placement.placementID, listener);
    }
    // Moves on even when nothing was loaded, so one unusable network cannot hold up the rest;
    // three placements go 0, 1, 2, 0.
    index = (index + 1) % int(configs.size());
}

void QueueAdAdapter::preloadRewardVideoAd(bool, AdLoadListenerPtr listener, bool) {
    PreloadNext(rewardConfigs, currentRewardLoadIndex, listener);
}

void QueueAdAdapter::preloadInterstitialAd(int, int, bool, AdLoadListenerPtr listener, bool) {
    PreloadNext(interstitialConfigs, currentInterstitialLoadIndex, listener);
}

// Present to satisfy the interface; the placement-list overload does the set-up.
void QueueAdAdapter::init(const std::string&, const std::string&, const AdConfig&) {}

void QueueAdAdapter::showHighPrice(AdShowListenerPtr, const std::string&) {
    engine::Log::Info("show high price");
}

void QueueAdAdapter::onInterstitialAdError(const std::string&) {}
void QueueAdAdapter::onInterstitialAdClose(const std::string&) {}
void QueueAdAdapter::onRewardAdError(const std::string&) {}
void QueueAdAdapter::onRewardAdClose(const std::string&) {}

bool QueueAdAdapter::canShowHighInterstitialAdPrice(float) {
    engine::Log::Info("can show high price");
    return true;
}

bool QueueAdAdapter::canShowHighRewardAdPrice(float) {
    engine::Log::Info("can show high price");
    return true;
}

}  // namespace VumoGames::ad
