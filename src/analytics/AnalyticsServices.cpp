/*
 * Forwards analytics, attribution and reporting calls to static methods of three Java classes.
 * Each public method names a class and a method and goes through Call, which turns a standard
 * exception into a log line. Nothing is returned, so a caller cannot tell a failed call from a
 * successful one.
 */
#include "analytics/AnalyticsServices.h"

#include <exception>

#include "engine/android/AndroidJavaObject.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace VumoGames::Tracking {
namespace {

// Arguments go on to CallStatic unchanged, so their number and types must fit the Java method
// named.
template <class... A>
void Call(const char* className, const char* method, const A&... args) {
    try {
        engine::AndroidJavaClass(className).CallStatic(method, args...);
    } catch (const std::exception& ex) {
        engine::Log::Error(engine::Str(className, ".", method, " failed: ", ex.what()));
    }
}

}  // namespace

void AnalyticsServices::StartAnalytics(const std::string& appKey, const std::string& channel) {
    Call(kAnalytics, "setLogEnabled", true);
    // Still runs if the line above failed, since Call has already caught that exception.
    Call(kAnalytics, "start", appKey, channel);
    Call(kAnalytics, "setCatchUncaughtExceptions", true);
}

void AnalyticsServices::RecordEvent(const std::string& eventName) {
    Call(kAnalytics, "onEvent", eventName);
}

void AnalyticsServices::RecordEvent(const std::string& eventName, const std::string& label,
                                    const std::string& jsonParameters) {
    Call(kAnalytics, "onEvent", eventName, label, jsonParameters);
}

void AnalyticsServices::EndAnalytics() {
    Call(kAnalytics, "onKillProcess");
}

void AnalyticsServices::StartAttribution(const std::string& key, const std::string& applicationID) {
    Call(kAttribution, "init", key, applicationID);
}

void AnalyticsServices::RecordAttributionEvent(const std::string& eventName,
                                               const std::string& jsonParameters) {
    Call(kAttribution, "trackEvent", eventName, jsonParameters);
}

void AnalyticsServices::StartReporting(const std::string& key, const std::string& channel) {
    Call(kReporting, "init", key, channel);
}

}  // namespace VumoGames::Tracking
