#include "framework/config/AdConfig.h"

#include <limits>

#include "engine/json/JsonMapper.h"
#include "framework/config/SettingRange.h"

namespace VumoGames::Config {

namespace {

// Every piece, empty ones included, so "" gives one empty id.
std::vector<std::string> SplitIds(const std::string& ids) {
    std::vector<std::string> out;
    size_t begin = 0;
    while (true) {
        size_t comma = ids.find(',', begin);
        out.push_back(ids.substr(begin, comma - begin));
        if (comma == std::string::npos) return out;
        begin = comma + 1;
    }
}

}  // namespace

std::vector<std::string> AdConfig::getInterstitialIDs() const {
    return SplitIds(interstitialID);
}
std::vector<std::string> AdConfig::getRewardIDs() const {
    return SplitIds(rewardID);
}

void AdConfig::ClampRanges() {
    // 0 or less: no time-out of the source's own.
    ClampSetting("loadTimeout", loadTimeout, std::numeric_limits<int>::min(), 600);
    ClampSetting("reportInterval", reportInterval, 1, 24 * 3600);
    ClampSetting("bannerAutoSwitchInterval", bannerAutoSwitchInterval, 1, 3600);
}

void AdConfig::Map(engine::JsonMapper& m) {
    m("adID", adID);
    m("enableInterstitial", enableInterstitial);
    m("enableReward", enableReward);
    m("enableBanner", enableBanner);
    m("enableNative", enableNative);
    m("enableSplash", enableSplash);
    m("enableReenterAd", enableReenterAd);
    m("appID", appID);
    m("rewardID", rewardID);
    m("interstitialID", interstitialID);
    m("bannerID", bannerID);
    m("nativeID", nativeID);
    m("splashID", splashID);
    m("appKey", appKey);
    m("testDevices", testDevices);
    m("extraInfo", extraInfo);
    m("debug", debug);
    m("loadTimeout", loadTimeout);
    m("enableErrorReport", enableErrorReport);
    m("reportInterval", reportInterval);
    m("isIgnoreReady", isIgnoreReady);
    m("isIgnoreBusy", isIgnoreBusy);
    m("atadInfoParameters", atadInfoParameters);
    m("showAtadInfoParameters", showAtadInfoParameters);
    m("trackingRevenue", trackingRevenue);
    m("trackingInterstitialRevenue", trackingInterstitialRevenue);
    m("app_id", app_id);
    m("slot_id", slot_id);
    m("adsourceId", adsourceId);
    m("bannerAutoSwitchInterval", bannerAutoSwitchInterval);
    m("defaultRewardPrice", defaultRewardPrice);
    m("defaultInterPrice", defaultInterPrice);
    m("isHighPrice", isHighPrice);
}

}  // namespace VumoGames::Config
