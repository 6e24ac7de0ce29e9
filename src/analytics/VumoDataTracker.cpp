#include "analytics/VumoDataTracker.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <random>

#include "analytics/DataTrackingManager.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/JsonMapper.h"
#include "engine/json/JsonValue.h"
#include "engine/resources/Application.h"
#include "engine/web/Network.h"
#include "framework/config/AppConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/util/ExceptionText.h"
#include "framework/util/GameUtils.h"
#include "net/EventReport.h"
#include "platform/PluginCalls.h"

namespace VumoGames::Tracking {

using VumoGames::Config::GameConfigHelper;
using VumoGames::Utils::GameUtils;

const std::vector<std::string> VumoDataTracker::defaultAtadInfoParameters = {
    "adsource_index", "adsource_price", "publisher_revenue", "adunit_format", "channel"};

namespace {

struct Settings {
    std::function<double()> draw;
};

Settings& GetSettings() {
    static Settings settings;
    return settings;
}

double Draw() {
    if (GetSettings().draw) return GetSettings().draw();
    return engine::Random::Value01();
}

std::string ReachabilityName() {
    switch (engine::Network::Reachability()) {
        case engine::NetworkReachability::NotReachable:
            return "NotReachable";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return {};
}

std::string Info(const char* key) {
    auto it = VumoDataTracker::allUserInfo.find(key);
    return it == VumoDataTracker::allUserInfo.end() ? std::string() : it->second;
}

using VumoGames::Utils::ExceptionText;

bool Gate(bool base) {
    auto config = GameConfigHelper::Instance();
    if (!config) return false;
    return base ? config->shouldOpenDataTrackerBase() : config->shouldOpenDataTracker();
}

}  // namespace

void VumoDataTracker::LoginData::Map(engine::JsonMapper& m) {
    m("device", device);
    m("deviceModel", deviceModel);
    m("operatingSystem", operatingSystem);
    m("version", version);
    m("deviceIdfa", deviceIdfa);
    m("internet", internet);
    m("gamePackage", gamePackage);
    m("deviceUDID", deviceUDID);
    m("channel", channel);
    m("AndroidID", AndroidID);
    m("IMEI", IMEI);
    m("OAID", OAID);
    m("playerId", playerId);
    m("userType", userType);
}

void VumoDataTracker::StartUp() {
    auto* settings = VumoGames::Config::AppConfig::Instance();
    const std::string androidId = PluginCalls::AndroidId();
    const std::string imei = PluginCalls::Imei();
    const std::string oaid = PluginCalls::Oaid();
    const std::string package = PluginCalls::PackageId();
    const std::string udid = PluginCalls::DeviceUdid();
    const std::string channel = settings ? settings->GetChannelID() : std::string("default");
    allUserInfo = {{"device", "android"},
                   {"deviceModel", engine::Application::platform()},
                   {"operatingSystem", PluginCalls::OsVersion()},
                   {"version", engine::Application::version()},
                   {"deviceIdfa", androidId},
                   {"internet", ReachabilityName()},
                   {"currentTimeMillis", std::to_string(GameUtils::CurrentTimeMillis())},
                   {"gamePackage", package},
                   {"deviceUDID", udid},
                   {"channel", channel},
                   {"AndroidID", androidId},
                   {"IMEI", imei},
                   {"OAID", oaid}};
    userInfo = {{"identifier", package}, {"udid", udid},           {"idfa", androidId},
                {"channelID", channel},  {"AndroidID", androidId}, {"IMEI", imei},
                {"OAID", oaid}};
    if (VumoDataTracker* self = Instance()) DataTrackingManager::RegisterTracker(*self);
}

void VumoDataTracker::AwakeValidly() {
    // A new instance is a new run: sampling happens again.
    IsRegister = true;
    IsTrackInit = false;
    shouldTrack = false;
    AHPlugin.reset();
}

void VumoDataTracker::SetRandomDraw(std::function<double()> draw) {
    GetSettings().draw = std::move(draw);
}

void VumoDataTracker::Update() {
    if (IsTrackInit) return;
    auto config = GameConfigHelper::Instance();
    if (!config || !config->shouldOpenDataTracker()) return;
    IsTrackInit = true;
    double draw = Draw();
    shouldTrack = config->shouldOpenDataTrackerProbability() >= draw;
    engine::Log::Info(engine::Str("VumoDataTracker: Init==", shouldTrack));
    if (!shouldTrack) return;
    try {
        AHPlugin = engine::AndroidJavaClass("cn.vumo.vumolib.AHPlugin")
                       .CallStatic<engine::JavaObjectPtr>("getInstance");
        if (AHPlugin) AHPlugin->Call("init");
        engine::Log::Info("VumoDataTracker: AHPlugin init");
    } catch (...) {
        engine::Log::Error(engine::Str("VumoDataTracker:AHPlugin Error ", ExceptionText()));
    }
    Send("VumoDataTracker: Init", nullptr, nullptr);
}

void VumoDataTracker::trackEvent(const std::string& eventName, const std::string&,
                                 const TrackParams* parameters,
                                 const TrackParams* atadInfoParameters) {
    if (Gate(false)) Send(eventName, parameters, atadInfoParameters);
}

void VumoDataTracker::trackBase(const std::string& eventName, const TrackParams* parameters) {
    if (Gate(true)) Send(eventName, parameters, nullptr);
}

void VumoDataTracker::TrackDirect(const std::string& eventName) {
    if (VumoDataTracker* self = Instance()) self->trackEvent(eventName, {}, nullptr, nullptr);
}

void VumoDataTracker::Send(const std::string& eventName, const TrackParams* parameters,
                           const TrackParams* atadInfoParameters) {
    if (!IsRegister || !shouldTrack) return;
    auto config = GameConfigHelper::Instance();
    TrackParams params = parameters ? *parameters : TrackParams{};
    const std::string* callbackInfo =
        atadInfoParameters ? FindParam(*atadInfoParameters, AtadInfoKey) : nullptr;
    if (callbackInfo && config && config->getShowAtadInfoParameters()) {
        try {
            auto info = nlohmann::json::parse(*callbackInfo);
            if (!info.is_object()) throw std::runtime_error("callbackInfo is not an object");
            auto copy = [&](const std::string& key) {
                auto it = info.find(key);
                if (it == info.end() || it->is_null() || FindParam(params, key)) return;
                params.emplace_back(key, it->is_string() ? it->get<std::string>() : it->dump());
            };
            for (const std::string& key : defaultAtadInfoParameters) copy(key);
            for (const std::string& key : config->getAtadInfoParameters()) copy(key);
        } catch (...) {
            engine::Log::Error(engine::Str("Error:", ExceptionText()));
        }
    }
    if ((eventName == "Uparpu_RewardedVideo_Show" || eventName == "Uparpu_Interstitial_Show") &&
        config && config->shouldOpenAH() && AHPlugin) {
        try {
            std::string ahText = AHPlugin->Call<std::string>("getAHParams");
            if (!ahText.empty()) {
                auto ah = nlohmann::json::parse(ahText);
                if (ah.is_object() && !ah.empty()) {
                    engine::Log::Info(engine::Str("VumoDataTracker: ahParameters:", ahText));
                    for (auto it = ah.begin(); it != ah.end(); ++it)
                        if (!FindParam(params, it.key()))
                            params.emplace_back(
                                it.key(), it->is_string() ? it->get<std::string>() : it->dump());
                }
            }
        } catch (...) {
            engine::Log::Error(engine::Str("VumoDataTracker:AHPlugin Error ", ExceptionText()));
        }
    }
    nlohmann::ordered_json extend = nlohmann::ordered_json::object();
    for (const auto& [k, v] : params) extend[k] = v;
    nlohmann::ordered_json data;
    data["eventName"] = eventName;
    data["version"] = Info("version");
    data["gamePackage"] = Info("gamePackage");
    data["clientTime"] = GameUtils::CurrentTimeMillis();
    data["deviceUDID"] = Info("deviceUDID");
    data["userType"] = PluginCalls::PrefText(GameUtils::CommonUtils_UserType);
    data["playerId"] = PluginCalls::PrefText(GameUtils::CommonUtils_PlayerID);
    data["extendParams"] = extend;
    const auto replace = nlohmann::json::error_handler_t::replace;
    // Device ids stay out of the log: only the event and its own parameters are written.
    engine::Log::Info(engine::Str("VumoDataTracker: eventId:", eventName,
                                  ", params:", extend.dump(-1, ' ', false, replace)));
    VumoGames::Net::EventReport::GetInstance().SendEvent(data.dump(-1, ' ', false, replace));
}

void VumoDataTracker::login() {
    if (!Gate(false) || !shouldTrack) return;
    LoginData data{Info("device"),
                   Info("deviceModel"),
                   Info("operatingSystem"),
                   Info("version"),
                   Info("deviceIdfa"),
                   Info("internet"),
                   Info("gamePackage"),
                   Info("deviceUDID"),
                   Info("channel"),
                   Info("AndroidID"),
                   Info("IMEI"),
                   Info("OAID"),
                   PluginCalls::PrefText(GameUtils::CommonUtils_PlayerID),
                   PluginCalls::PrefText(GameUtils::CommonUtils_UserType)};
    // The player id goes to the report host only, never into the log.
    engine::Log::Info(
        engine::Str("VumoDataTracker: login, player id of ", data.playerId.size(), " characters"));
    VumoGames::Net::EventReport::GetInstance().Login(engine::Json::Write(data));
}

}  // namespace VumoGames::Tracking
