#pragma once
// A real ad manager over the scripted network "fakea" for the game tests: rewarded videos and
// interstitials are ready and each show closes inside the show call unless a test holds it.
// Needs a running engine; one per test.
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "fakes/FakeAdAdapter.h"
#include "framework/config/GameConfig.h"

namespace gamefakes {

class FakeAds {
public:
    using Net = fakes::FakeAdAdapter;
    static constexpr const char* kId = "fakea";

    FakeAds() {
        Net::Uninstall();
        Net::Install({kId});
        auto& net = Network();
        net.reward.loaded = net.interstitial.loaded = true;
        VumoGames::ad::AdConfig source;
        source.adID = kId;
        source.enableReward = source.enableInterstitial = source.enableBanner =
            source.enableNative = true;
        VumoGames::Config::GameConfig config;
        config.adLoadInterval = 0;
        config.preloadAdAfterClose = true;  // ready again after each close
        VumoGames::ad::AdManager::Instance()->InitAd({source}, config);
    }
    ~FakeAds() { Net::Uninstall(); }
    FakeAds(const FakeAds&) = delete;
    FakeAds& operator=(const FakeAds&) = delete;

    static Net::NetworkState& Network() { return Net::Network(kId); }
    // The placements of the rewarded videos (or interstitials) shown so far, in order.
    static std::vector<std::string> Shown(bool rewarded) {
        const std::string prefix =
            std::string(kId) + (rewarded ? ":showReward:" : ":showInterstitial:");
        std::vector<std::string> out;
        for (const std::string& call : Net::Calls())
            if (call.rfind(prefix, 0) == 0) out.push_back(call.substr(prefix.size()));
        return out;
    }
    // Later shows wait until Finish ends them.
    static void Hold(bool rewarded) {
        (rewarded ? Network().reward : Network().interstitial).show.ending = Net::Ending::Held;
    }
    static void Finish(bool rewarded) { Net::Finish(kId, rewarded, Net::Ending::Completed); }
};

}  // namespace gamefakes
