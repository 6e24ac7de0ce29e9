#pragma once
// The engine-level vendor services behind the trackers, reached through the Android bridge:
// the analytics service (app use and events), the attribution service and the reporting
// service. Calls are guarded and never throw.
#include <string>

namespace VumoGames::Tracking {

class AnalyticsServices {
public:
    static constexpr const char* kAnalytics = "cn.vumo.plugin.AnalyticsAgent";
    static constexpr const char* kAttribution = "cn.vumo.plugin.AttributionAgent";
    static constexpr const char* kReporting = "cn.vumo.plugin.ReportingAgent";

    // Logging on, start of use with the analytics key and channel, exception reporting on.
    static void StartAnalytics(const std::string& appKey, const std::string& channel);
    static void RecordEvent(const std::string& eventName);
    static void RecordEvent(const std::string& eventName, const std::string& label,
                            const std::string& jsonParameters);
    static void EndAnalytics();

    static void StartAttribution(const std::string& key, const std::string& applicationID);
    static void RecordAttributionEvent(const std::string& eventName,
                                       const std::string& jsonParameters);

    static void StartReporting(const std::string& key, const std::string& channel);
};

}  // namespace VumoGames::Tracking
