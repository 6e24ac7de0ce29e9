#include "analytics/ThinkingDataTracker.h"

#include <exception>

#include "analytics/DataTrackingManager.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/json/JsonValue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/config/AppConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/util/GameUtils.h"
#include "platform/PluginCalls.h"

namespace VumoGames::Tracking {
namespace {

using VumoGames::Config::AppConfig;
using VumoGames::Utils::GameUtils;

// Written by the ad manager: the first ad source, of which only the application id is read.
constexpr const char* kSavedAdSource = "ADManagerConfig";

struct BaseData {
    std::string first_active_time, format_first_active_time, userType, subUserType, appcode;

    void Map(engine::JsonMapper& m) {
        m("first_active_time", first_active_time);
        m("format_first_active_time", format_first_active_time);
        m("userType", userType);
        m("subUserType", subUserType);
        m("appcode", appcode);
    }
};

struct Shushu : BaseData {
    int network_firm_id = 0;
    int adsource_index = 0;
    double adsource_price = 0;
    int adsource_isheaderbidding = 0;
    std::string id;
    double publisher_revenue = 0;
    std::string currency, precision, network_placement_id, packagename, topon_appid;

    void Map(engine::JsonMapper& m) {
        BaseData::Map(m);
        m("network_firm_id", network_firm_id);
        m("adsource_index", adsource_index);
        m("adsource_price", adsource_price);
        m("adsource_isheaderbidding", adsource_isheaderbidding);
        m("id", id);
        m("publisher_revenue", publisher_revenue);
        m("currency", currency);
        m("precision", precision);
        m("network_placement_id", network_placement_id);
        m("packagename", packagename);
        m("topon_appid", topon_appid);
    }
};

// The ad network's impression record.
struct ATCallbackInfo {
    int network_firm_id = 0;
    std::string adsource_id;
    int adsource_index = 0;
    double adsource_price = 0;
    int adsource_isheaderbidding = 0;
    std::string id;
    double publisher_revenue = 0;
    std::string currency, country, adunit_id, adunit_format, precision, network_type,
        network_placement_id;
    int ecpm_level = 0;
    int segment_id = 0;
    std::string scenario_id, scenario_reward_name;
    int scenario_reward_number = 0;
    std::string placement_reward_name;
    int placement_reward_number = 0;
    std::string sub_channel, channel;
    engine::JsonValue custom_rule;
    std::string callbackJson;

    void Map(engine::JsonMapper& m) {
        m("network_firm_id", network_firm_id);
        m("adsource_id", adsource_id);
        m("adsource_index", adsource_index);
        m("adsource_price", adsource_price);
        m("adsource_isheaderbidding", adsource_isheaderbidding);
        m("id", id);
        m("publisher_revenue", publisher_revenue);
        m("currency", currency);
        m("country", country);
        m("adunit_id", adunit_id);
        m("adunit_format", adunit_format);
        m("precision", precision);
        m("network_type", network_type);
        m("network_placement_id", network_placement_id);
        m("ecpm_level", ecpm_level);
        m("segment_id", segment_id);
        m("scenario_id", scenario_id);
        m("scenario_reward_name", scenario_reward_name);
        m("scenario_reward_number", scenario_reward_number);
        m("placement_reward_name", placement_reward_name);
        m("placement_reward_number", placement_reward_number);
        m("sub_channel", sub_channel);
        m("channel", channel);
        m("custom_rule", custom_rule);
        m("callbackJson", callbackJson);
    }
};

void FillBase(BaseData& base) {
    AppConfig* settings = AppConfig::Instance();
    base.first_active_time =
        engine::PlayerPrefs::GetString(ThinkingDataTracker::FirstActiveTimeKey, "");
    base.format_first_active_time =
        engine::PlayerPrefs::GetString(ThinkingDataTracker::FormatFirstActiveTime, "");
    base.userType = PluginCalls::PrefText(GameUtils::CommonUtils_UserType);
    base.subUserType = PluginCalls::PrefText(GameUtils::CommonUtils_SubUserType);
    base.appcode = settings ? settings->thinkingdataAppcode : std::string();
}

std::string SavedAdAppId() {
    std::string saved = engine::PlayerPrefs::GetString(kSavedAdSource, "");
    if (saved.empty()) return {};
    return engine::Json::Parse(saved)[ThinkingDataTracker::AppIDKey].AsString();
}

}  // namespace

void ThinkingDataTracker::StartUp() {
    AppConfig* settings = AppConfig::Instance();
    if (!settings || settings->thinkingdataKey.empty()) return;
    ThinkingDataTracker* self = Instance();
    if (!self) return;
    DataTrackingManager::RegisterTracker(*self);
    self->init({});
    if (!engine::PlayerPrefs::HasKey(GameUtils::CommonUtils_APPACTIVE)) {
        engine::Log::Info("ThinkingData AppActive");
        DataTrackingManager::trackEvent("APP_Active");
        engine::PlayerPrefs::SetInt(GameUtils::CommonUtils_APPACTIVE, 1);
    }
}

void ThinkingDataTracker::init(const std::string&) {
    engine::Log::Info("ThinkingData Init Start");
    AppConfig* settings = AppConfig::Instance();
    if (!settings) return;
    try {
        engine::AndroidJavaClass(thinkingAnalytics)
            .CallStatic("init", PluginCalls::CurrentActivity(), settings->thinkingdataKey,
                        settings->thinkingdataUrl,
                        settings->thinkingdataAppcode + "@" + PluginCalls::AndroidId());
        engine::Log::Info("ThinkingData Init");
    } catch (const std::exception& ex) {
        engine::Log::Error(engine::Str("ThinkingData Error:", ex.what()));
    }
}

std::string ThinkingDataTracker::PropertyJson(const TrackParams* atadInfoParameters) {
    const std::string* callbackInfo =
        atadInfoParameters ? FindParam(*atadInfoParameters, AtadInfoKey) : nullptr;
    if (!callbackInfo) {
        BaseData base;
        FillBase(base);
        return engine::Json::Write(base);
    }
    ATCallbackInfo info;
    if (!engine::Json::Read(*callbackInfo, info)) return {};
    Shushu data;
    FillBase(data);
    data.network_firm_id = info.network_firm_id;
    data.adsource_index = info.adsource_index;
    data.adsource_price = info.adsource_price;
    data.adsource_isheaderbidding = info.adsource_isheaderbidding;
    data.id = info.id;
    data.publisher_revenue = info.publisher_revenue * 100;
    data.currency = info.currency;
    data.precision = info.precision;
    data.network_placement_id = info.network_placement_id;
    data.packagename = PluginCalls::PackageId();
    data.topon_appid = SavedAdAppId();
    return engine::Json::Write(data);
}

void ThinkingDataTracker::trackEvent(const std::string& eventName, const std::string&,
                                     const TrackParams*, const TrackParams* atadInfoParameters) {
    try {
        auto config = VumoGames::Config::GameConfigHelper::Instance();
        if (config && !config->shouldOpenThinkingDataTracker()) return;
        if (!engine::PlayerPrefs::HasKey(FirstActiveTimeKey)) {
            engine::DateTime now = engine::ToLocal(engine::NowMillis());
            engine::PlayerPrefs::SetString(FirstActiveTimeKey, engine::GeneralDateTime(now));
            engine::PlayerPrefs::SetString(FormatFirstActiveTime,
                                           engine::FormatDateTime(now, "yyyy/MM/dd HH:mm:ss"));
        }
        AppConfig* settings = AppConfig::Instance();
        if (!settings) return;
        std::optional<std::string> mapped = settings->GetThinkingdatEvent(eventName);
        if (!mapped) return;
        engine::AndroidJavaClass(thinkingAnalytics)
            .CallStatic("track", *mapped, PropertyJson(atadInfoParameters));
        engine::Log::Info(engine::Str("ThinkingData track:", *mapped));
    } catch (const std::exception& ex) {
        engine::Log::Error(engine::Str("ThinkingData Error:", ex.what()));
    }
}

void ThinkingDataTracker::userSet(const std::string& parameters) {
    engine::AndroidJavaClass(thinkingAnalytics).CallStatic("userSet", parameters);
    engine::Log::Info("ThinkingData UserSet");
}

}  // namespace VumoGames::Tracking
