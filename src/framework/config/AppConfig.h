#pragma once
// The application settings built into the app ("Configs/AppConfig"): vendor ids, channel,
// localised configuration addresses, event-name maps and the request-signing key. The keys are
// supplied by the operator through the resource overlay directory; the repository's copy leaves
// them empty.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class JsonMapper;
}

namespace VumoGames::Config {

struct LocalizedConfig {
    std::string lang;
    std::string configURL;  // remote configuration template: {0} version, {1} time in ms
    std::string logo;
    std::string iosLangName;
    std::string applicationName;
    std::string analyticsAppKey;

    void Map(engine::JsonMapper& m);
};

struct KeyValuePair {
    std::string key;
    std::string value;

    void Map(engine::JsonMapper& m);
};

class AppConfig {
public:
    std::string applicationID;
    std::string fakeApplicationID;
    std::string applicationName;
    std::string version;
    std::string buildNumber;
    std::vector<std::string> ads;
    std::vector<std::string> subAds;
    std::vector<std::string> libs;
    std::string target;
    bool showAdWhenAvailable = false;
    std::string adjustKey;
    std::string channelID = "default";
    std::vector<LocalizedConfig> localizedConfigs;
    std::string admobAppID;
    std::string facebookID;
    std::string adTrackingKey;
    std::string attributionKey;
    std::string trackingIOKey;
    std::string gdtActionKey;
    std::string gdtActionSecret;
    std::string appleAppID;
    std::string thinkingdataKey;
    std::string thinkingdataAppcode;
    std::string thinkingdataUrl;
    std::string RangersAppLogId;
    std::vector<std::string> thinkingdatEvent;  // pairs: event name, mapped name
    std::string logo;
    std::string umengKey;
    std::vector<std::string> libraries;
    std::vector<std::string> needRemoveLib;
    std::string predefinedSymbols;
    std::string iosFrameworks;
    std::string clipHostURL;  // base address of the song clips ("song/clips/<name>.mp3" below it)
    bool trackingIOManualInit = false;
    std::string wxAppId;
    std::vector<KeyValuePair> iosInfoPlist;
    bool isRequestPermission = true;
    bool isGooglePlay = false;
    std::vector<std::string> trackingIOEvent;   // pairs
    std::vector<std::string> adjustTrackEvent;  // pairs
    std::string qxrMd5Key;
    std::string gtype;
    std::string userAgreementUrl;
    std::string privacyPolicyUrl;
    std::string vumoMd5Key;  // request-signing key
    // Password of the encrypted object store; with none the store reads and writes nothing.
    std::string objectStoragePassword;

    // Built by init from the pair lists.
    std::unordered_map<std::string, std::string> trackingIOEventDict;
    std::unordered_map<std::string, std::string> thinkingdatEventDict;
    std::unordered_map<std::string, std::string> adjustTrackEventDict;

    // Reads and initialises the resource on first use; null (logged) when it cannot be read,
    // and the next call tries again.
    static AppConfig* Instance();
    // "cn" for a Chinese system language, else "en".
    static std::string lang();

    // Builds the lookups and hands the store password to ObjectStorage; run on every load.
    void init();
    // The entry for `language`, else the first; null when there is none.
    const LocalizedConfig* GetLocalizedConfig(std::string_view language) const;
    const LocalizedConfig* GetLocalizedConfig() const { return GetLocalizedConfig(lang()); }
    // The channel from the app's meta-data "ZKChannelID" (else channelID); the first channel
    // ever stored under "__CHANNEL_ID__" wins for the life of the installation.
    std::string GetChannelID();
    std::optional<std::string> GetTrackingIOEvent(const std::string& eventName) const;
    std::optional<std::string> GetThinkingdatEvent(const std::string& eventName) const;
    std::optional<std::string> GetAdjustTrackEvent(const std::string& eventName) const;
    // fakeApplicationID when set, else the package identifier (applicationID).
    std::string GetFakeOrRealApplicationID() const;

    void Map(engine::JsonMapper& m);
};

}  // namespace VumoGames::Config
