#pragma once
// One placement of a network for the placement queue.
#include <string>

namespace VumoGames::ad {

enum class AdType { INTERSTITIAL = 0, REWARD_AD = 1 };

struct AdPlacementConfig {
    std::string adID;  // the network, as in AdConfig::adID
    std::string placementID;
    AdType type = AdType::INTERSTITIAL;
};

struct AdPlacementInstance {
    AdPlacementConfig config;
    bool loaded = false;
    bool loading = false;
};

}  // namespace VumoGames::ad
