#pragma once
// One ad source of the remote configuration. Most fields are handed to the network adapters as
// they stand.
#include <string>
#include <vector>

namespace engine {
class JsonMapper;
}

namespace VumoGames::Config {

struct AdConfig {
    std::string adID;  // names the adapter
    bool enableInterstitial = false;
    bool enableReward = false;
    bool enableBanner = false;
    bool enableNative = false;
    bool enableSplash = false;
    bool enableReenterAd = true;
    std::string appID;
    std::string rewardID;        // several ids separated by ','
    std::string interstitialID;  // several ids separated by ','
    std::string bannerID;
    std::string nativeID;
    std::string splashID;
    std::string appKey;
    std::string testDevices;
    std::string extraInfo;
    bool debug = false;
    int loadTimeout = 0;  // used only when above 0
    bool enableErrorReport = false;
    int reportInterval = 60;
    bool isIgnoreReady = false;
    bool isIgnoreBusy = false;
    std::vector<std::string> atadInfoParameters;
    bool showAtadInfoParameters = false;
    bool trackingRevenue = false;
    bool trackingInterstitialRevenue = false;
    std::string app_id;
    std::string slot_id;
    std::string adsourceId;
    int bannerAutoSwitchInterval = 30;
    float defaultRewardPrice = 10;
    float defaultInterPrice = 10;
    bool isHighPrice = false;

    std::vector<std::string> getInterstitialIDs() const;
    std::vector<std::string> getRewardIDs() const;
    bool checkLoadTimeout() const { return loadTimeout > 0; }

    void Map(engine::JsonMapper& m);
    // Brings the time-outs and intervals into sane ranges, logging each value it replaces.
    void ClampRanges();
};

}  // namespace VumoGames::Config
