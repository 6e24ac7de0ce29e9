/*
 * Fans game events out to the registered trackers and to the vendor services. StartUp starts the
 * services and stores the attribution key; RegisterTracker fills the list that ForEachTracker
 * walks. Events from the game go straight to trackEvent, while events from native code arrive as
 * JSON and are unpacked into the same call. The list and the key sit in one shared state without a
 * lock, so callers on several threads would have to be serialized outside.
 */
#include "analytics/DataTrackingManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeindex>
#include <vector>

#include "analytics/AnalyticsServices.h"
#include "analytics/RangersAppLogPlugin.h"
#include "analytics/VumoDataTracker.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIService.h"
#include "framework/config/AppConfig.h"
#include "framework/util/ExceptionText.h"

namespace VumoGames::Tracking {
namespace {

using VumoGames::Config::AppConfig;

// One registered tracker. The pointer is not owned.
struct Entry {
    std::type_index type;
    DataTracker* tracker;
    std::weak_ptr<const char> alive;  // set for trackers that are engine objects
    // Tells an unwatched tracker from a destroyed one: both have an expired `alive`, because an
    // empty weak_ptr counts as expired.
    bool watched;

    bool Gone() const { return watched && alive.expired(); }
};

struct State {
    std::vector<Entry> trackers;
    std::string attributionKey;
};

// Built on first use, so a registration works whatever order the start-up code runs in.
State& GetState() {
    static State state;
    return state;
}

// Readable class name for log lines: "VumoGames::Tracking::VumoDataTracker" becomes
// "VumoDataTracker".
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, so it has to be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw type name is used.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

using VumoGames::Utils::ExceptionText;

// Runs `f` on every live tracker in registration order; one tracker's failure is logged and
// the next still runs. Entries of destroyed trackers are dropped on the way.
template <class F>
void ForEachTracker(F&& f) {
    auto& trackers = GetState().trackers;
    std::erase_if(trackers, [](const Entry& e) { return e.Gone(); });
    // A tracker may register another while being called: walk by index over a stable count.
    const size_t count = trackers.size();
    // A tracker added during the walk waits for the next event. The second bound covers a list
    // that shrinks meanwhile, for instance through UnregisterAll.
    for (size_t i = 0; i < count && i < trackers.size(); ++i) {
        // Checked again because a tracker called earlier in this walk may have destroyed this one.
        if (trackers[i].Gone()) continue;
        try {
            f(*trackers[i].tracker);
        } catch (...) {
            // The reference makes typeid report the tracker's real class rather than DataTracker.
            const auto& tracker = *trackers[i].tracker;
            engine::Log::Error(engine::Str("Tracker [", ShortTypeName(typeid(tracker)),
                                           "] failed: ", ExceptionText()));
        }
    }
}

// A member's text: strings as they are, anything else as its JSON.
std::string MemberText(const engine::JsonValue& v) {
    if (v.IsString() || v.IsNumber() || v.IsBool()) return v.AsString();
    // Null becomes empty text, not the word "null".
    if (v.IsNull()) return {};
    return v.Dump();
}

// Flattens one level: a nested object or array arrives as a single JSON text value.
void CopyMembers(const engine::JsonValue& object, TrackParams& out) {
    for (const std::string& key : object.Keys()) out.emplace_back(key, MemberText(object[key]));
}

}  // namespace

// Each vendor is started only as far as the settings allow: without settings, analytics still
// starts with an empty key and the channel "default", and the other two are skipped.
void DataTrackingManager::StartUp() {
    AppConfig* settings = AppConfig::Instance();
    std::string channel = settings ? settings->GetChannelID() : std::string("default");
    std::string analyticsKey;
    if (settings)
        if (const auto* localized = settings->GetLocalizedConfig())
            analyticsKey = localized->analyticsAppKey;
    AnalyticsServices::StartAnalytics(analyticsKey, channel);
    VumoDataTracker::trackBase("Base_StartGame");
    if (settings && !settings->attributionKey.empty()) {
        // The stored key doubles as the switch that makes trackEvent forward to the attribution
        // service.
        GetState().attributionKey = settings->attributionKey;
        AnalyticsServices::StartAttribution(settings->attributionKey, settings->applicationID);
    }
    if (settings && !settings->RangersAppLogId.empty()) {
        RangersAppLogPlugin::Init(settings->RangersAppLogId, "default");
        RangersAppLogPlugin::SetLogEnabled(true);
        RangersAppLogPlugin::SetEnablePlay(true);
    }
}

// Accepts one live tracker per concrete class and returns false for a second. Trackers that are
// not engine objects cannot be watched, so they must outlive their registration, as a
// function-local static does.
bool DataTrackingManager::RegisterTracker(DataTracker& tracker) {
    auto& trackers = GetState().trackers;
    // Dropping dead entries first lets a new instance take the place of a destroyed one of the
    // same class.
    std::erase_if(trackers, [](const Entry& e) { return e.Gone(); });
    std::type_index type = typeid(tracker);
    for (const Entry& e : trackers)
        if (e.type == type) {
            engine::Log::Error(
                engine::Str("Tracker [", ShortTypeName(typeid(tracker)), "] has been registered!"));
            return false;
        }
    Entry entry{type, &tracker, {}, false};
    // DataTracker is unrelated to engine::Object, so this cross-cast finds out at run time whether
    // the tracker has a lifetime to watch.
    if (auto* object = dynamic_cast<engine::Object*>(&tracker)) {
        entry.alive = object->GetLifetime().Watch();
        entry.watched = true;
    }
    trackers.push_back(std::move(entry));
    return true;
}

// Clearing the key also stops trackEvent from forwarding to the attribution service.
void DataTrackingManager::UnregisterAll() {
    GetState().trackers.clear();
    GetState().attributionKey.clear();
}

size_t DataTrackingManager::TrackerCount() {
    auto& trackers = GetState().trackers;
    // Destroyed trackers are removed before counting, so the result covers live ones only.
    std::erase_if(trackers, [](const Entry& e) { return e.Gone(); });
    return trackers.size();
}

// Trackers come first, then the analytics service, then attribution if a key is stored. Null
// parameters and an empty set differ: null uses the name-only RecordEvent and gives attribution an
// empty string, while an empty set is sent as "{}".
void DataTrackingManager::trackEvent(std::string_view eventName, const TrackParams* parameters,
                                     const TrackParams* atadInfoParameters) {
    try {
        const std::string name(eventName);
        std::string json = parameters ? ParamsToJson(*parameters) : std::string();
        engine::Log::Info(
            engine::Str("+++++++++++++++++++++trackEvent:", name, ", jsonParams:", json));
        // Read afresh for each event, so a changed label applies from the next event on.
        const std::string label = engine::PlayerPrefs::GetString("userLabel", "");
        ForEachTracker(
            [&](DataTracker& t) { t.trackEvent(name, label, parameters, atadInfoParameters); });
        if (parameters)
            AnalyticsServices::RecordEvent(name, label, json);
        else
            AnalyticsServices::RecordEvent(name);
        if (!GetState().attributionKey.empty())
            AnalyticsServices::RecordAttributionEvent(name, json);
    } catch (...) {
        engine::Log::Error(engine::Str("trackEvent error: ", ExceptionText()));
    }
}

// The pairs are turned into JSON once, and the trackers share that text.
void DataTrackingManager::userSet(const TrackParams& parameters) {
    std::string json = ParamsToJson(parameters);
    engine::Log::Info(engine::Str("+++++++++++++++++++++userSet, jsonParams:", json));
    ForEachTracker([&](DataTracker& t) { t.userSet(json); });
}

void DataTrackingManager::login() {
    engine::Log::Info("+++++++++++++++++++++login");
    ForEachTracker([](DataTracker& t) { t.login(); });
}

void DataTrackingManager::trackLevel(const std::string& type, const std::string& level) {
    ForEachTracker([&](DataTracker& t) { t.trackLevel(type, level); });
}

// Unpacks an event whose "parameters" and "atadInfoParameters" are nested objects. Errors end in
// the log and do not reach the native caller.
void DataTrackingManager::NativeTrackEvent(std::string_view jsonData) {
    if (jsonData.empty()) return;
    try {
        engine::JsonValue root = engine::Json::Parse(jsonData);
        // Caught below, so valid JSON of the wrong shape is logged just like a parse error.
        if (!root.IsObject()) throw std::runtime_error("not a JSON object");
        // An event without a name is dropped without a log line.
        if (!root.Has("eventName")) return;
        std::string name = MemberText(root["eventName"]);
        TrackParams parameters, atadInfo;
        // A member that is not an object is passed on as null, which trackEvent treats differently
        // from an empty set.
        bool hasParameters = root["parameters"].IsObject();
        bool hasAtadInfo = root["atadInfoParameters"].IsObject();
        if (hasParameters) CopyMembers(root["parameters"], parameters);
        if (hasAtadInfo) CopyMembers(root["atadInfoParameters"], atadInfo);
        trackEvent(name, hasParameters ? &parameters : nullptr, hasAtadInfo ? &atadInfo : nullptr);
    } catch (...) {
        engine::Log::Error(engine::Str("JavaTrackEvent Error ", ExceptionText()));
    }
}

// Takes a flat form: "position" and "callbackInfo" sit beside "eventName" and are sorted into the
// two sets here. Unlike NativeTrackEvent it passes both sets even when they are empty, so
// trackEvent never sees null from this path.
void DataTrackingManager::IOSNativeTrackEvent(std::string_view jsonData) {
    if (jsonData.empty()) return;
    try {
        engine::JsonValue root = engine::Json::Parse(jsonData);
        if (!root.IsObject()) throw std::runtime_error("not a JSON object");
        if (!root.Has("eventName")) return;
        std::string name = MemberText(root["eventName"]);
        TrackParams parameters, atadInfo;
        if (root.Has("position")) parameters.emplace_back("position", MemberText(root["position"]));
        // An object here is written back to JSON text, the form trackers expect under this key.
        if (root.Has("callbackInfo"))
            atadInfo.emplace_back("callbackInfo", MemberText(root["callbackInfo"]));
        trackEvent(name, &parameters, &atadInfo);
    } catch (...) {
        engine::Log::Error(engine::Str("IOSrackEvent Error ", ExceptionText()));
    }
}

// The account id is an identifier: it stays out of the log.
void DataTrackingManager::trackingLogin() {
    engine::Log::Info("tracking login:");
}

void DataTrackingManager::trackingRegister() {
    engine::Log::Info("tracking Register:");
}

void DataTrackingManager::trackingIOManualInit() {
    AppConfig* settings = AppConfig::Instance();
    // Does nothing unless the settings ask for a manual start, so calling it is harmless when they
    // do not.
    if (!settings || !settings->trackingIOManualInit) return;
    engine::Log::Info("TrackingIO manual init!");
    AnalyticsServices::StartReporting(settings->trackingIOKey, settings->GetChannelID());
}

void DataTrackingManager::Start() {
    engine::Vec2 size{0, 0};
    // Without a UI service the event is still sent, with 0 for both sizes.
    if (auto* ui = engine::UIService::Find()) size = ui->screenSize();
    // The casts cut off fractions: 1079.6 is reported as "1079".
    trackEvent("EnterGame", TrackParams{{"ScreenWidth", std::to_string(int(size.x))},
                                        {"ScreenHeight", std::to_string(int(size.y))}});
}

// Gaining focus reports "Base_Reception", losing it "Base_Backstage"; both go through
// VumoDataTracker directly, not through the tracker list.
void DataTrackingManager::OnApplicationFocus(bool focused) {
    VumoDataTracker::trackBase(focused ? "Base_Reception" : "Base_Backstage");
}

// Ends the analytics service alone; registered trackers and the stored key are left as they are.
void DataTrackingManager::OnDestroy() {
    AnalyticsServices::EndAnalytics();
    engine::Log::Info("onDestroy");
}

}  // namespace VumoGames::Tracking
