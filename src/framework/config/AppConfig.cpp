#include "framework/config/AppConfig.h"

#include <memory>

#include "engine/android/AndroidJavaObject.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "framework/runtime/ObjectStorage.h"

namespace VumoGames::Config {

namespace {

constexpr const char* kResource = "Configs/AppConfig";
constexpr const char* kChannelKey = "__CHANNEL_ID__";
constexpr const char* kPlugin = "cn.vumo.plugin.GamePlugin";

std::unique_ptr<AppConfig>& Held() {
    static std::unique_ptr<AppConfig> held;
    return held;
}

void FillPairs(const std::vector<std::string>& list,
               std::unordered_map<std::string, std::string>& dict) {
    for (size_t i = 0; i + 1 < list.size(); i += 2) dict[list[i]] = list[i + 1];
}

std::optional<std::string> Lookup(const std::unordered_map<std::string, std::string>& dict,
                                  const std::string& key) {
    auto it = dict.find(key);
    if (it == dict.end()) return std::nullopt;
    return it->second;
}

}  // namespace

void LocalizedConfig::Map(engine::JsonMapper& m) {
    m("lang", lang);
    m("configURL", configURL);
    m("logo", logo);
    m("iosLangName", iosLangName);
    m("applicationName", applicationName);
    m("analyticsAppKey", analyticsAppKey);
}

void KeyValuePair::Map(engine::JsonMapper& m) {
    m("key", key);
    m("value", value);
}

AppConfig* AppConfig::Instance() {
    auto& held = Held();
    if (held) return held.get();
    auto text = engine::Resources::LoadText(kResource);
    auto config = std::make_unique<AppConfig>();
    if (!text || !engine::Json::Read(*text, *config)) {
        engine::Log::Error(engine::Str("Can't read the app config ", kResource));
        return nullptr;
    }
    config->init();
    held = std::move(config);
    return held.get();
}

std::string AppConfig::lang() {
    auto language = engine::AndroidJavaClass(kPlugin).CallStatic<std::string>("GetLanguage");
    // Simplified and traditional Chinese come as "zh" with or without a script or region.
    return language.rfind("zh", 0) == 0 ? "cn" : "en";
}

void AppConfig::init() {
    ObjectStorage::SetPassword(objectStoragePassword);
    if (trackingIOEvent.size() % 2 != 0 || thinkingdatEvent.size() % 2 != 0) {
        engine::Log::Error("热云事件配置长度必须是偶数!");
        return;
    }
    FillPairs(trackingIOEvent, trackingIOEventDict);
    FillPairs(thinkingdatEvent, thinkingdatEventDict);
    if (!adjustKey.empty() && adjustTrackEvent.size() % 2 != 0) {
        engine::Log::Error("adjust事件配置有误!");
        return;
    }
    FillPairs(adjustTrackEvent, adjustTrackEventDict);
    engine::Log::Info(engine::Str("channelID is ", GetChannelID()));
}

const LocalizedConfig* AppConfig::GetLocalizedConfig(std::string_view language) const {
    for (const auto& c : localizedConfigs)
        if (c.lang == language) return &c;
    return localizedConfigs.empty() ? nullptr : &localizedConfigs.front();
}

std::string AppConfig::GetChannelID() {
    auto meta = engine::AndroidJavaClass(kPlugin).CallStatic<std::string>(
        "getAndroidMetaData", std::string("ZKChannelID"));
    if (!meta.empty()) channelID = meta;
    std::string channel = engine::PlayerPrefs::GetString(kChannelKey, channelID);
    engine::PlayerPrefs::SetString(kChannelKey, channel);
    return channel;
}

std::optional<std::string> AppConfig::GetTrackingIOEvent(const std::string& eventName) const {
    return Lookup(trackingIOEventDict, eventName);
}
std::optional<std::string> AppConfig::GetThinkingdatEvent(const std::string& eventName) const {
    return Lookup(thinkingdatEventDict, eventName);
}
std::optional<std::string> AppConfig::GetAdjustTrackEvent(const std::string& eventName) const {
    return Lookup(adjustTrackEventDict, eventName);
}

std::string AppConfig::GetFakeOrRealApplicationID() const {
    return fakeApplicationID.empty() ? applicationID : fakeApplicationID;
}

void AppConfig::Map(engine::JsonMapper& m) {
    m("applicationID", applicationID);
    m("fakeApplicationID", fakeApplicationID);
    m("applicationName", applicationName);
    m("version", version);
    m("buildNumber", buildNumber);
    m("ads", ads);
    m("subAds", subAds);
    m("libs", libs);
    m("target", target);
    m("showAdWhenAvailable", showAdWhenAvailable);
    m("adjustKey", adjustKey);
    m("channelID", channelID);
    m("localizedConfigs", localizedConfigs);
    m("admobAppID", admobAppID);
    m("facebookID", facebookID);
    m("adTrackingKey", adTrackingKey);
    m("attributionKey", attributionKey);
    m("trackingIOKey", trackingIOKey);
    m("gdtActionKey", gdtActionKey);
    m("gdtActionSecret", gdtActionSecret);
    m("appleAppID", appleAppID);
    m("thinkingdataKey", thinkingdataKey);
    m("thinkingdataAppcode", thinkingdataAppcode);
    m("thinkingdataUrl", thinkingdataUrl);
    m("RangersAppLogId", RangersAppLogId);
    m("thinkingdatEvent", thinkingdatEvent);
    m("logo", logo);
    m("umengKey", umengKey);
    m("libraries", libraries);
    m("needRemoveLib", needRemoveLib);
    m("predefinedSymbols", predefinedSymbols);
    m("iosFrameworks", iosFrameworks);
    m("clipHostURL", clipHostURL);
    m("trackingIOManualInit", trackingIOManualInit);
    m("wxAppId", wxAppId);
    m("iosInfoPlist", iosInfoPlist);
    m("isRequestPermission", isRequestPermission);
    m("isGooglePlay", isGooglePlay);
    m("trackingIOEvent", trackingIOEvent);
    m("adjustTrackEvent", adjustTrackEvent);
    m("qxrMd5Key", qxrMd5Key);
    m("gtype", gtype);
    m("userAgreementUrl", userAgreementUrl);
    m("privacyPolicyUrl", privacyPolicyUrl);
    m("vumoMd5Key", vumoMd5Key);
    m("objectStoragePassword", objectStoragePassword);
}

}  // namespace VumoGames::Config
