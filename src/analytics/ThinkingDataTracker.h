#pragma once
// The analytics vendor's tracker: mapped events with ad-revenue data and the player's first
// activation go to its plugin.
#include <string>

#include "analytics/DataTracker.h"
#include "framework/runtime/SingletonBehaviour.h"

namespace VumoGames::Tracking {

class ThinkingDataTracker : public SingletonBehaviour<ThinkingDataTracker>, public DataTracker {
public:
    static constexpr const char* thinkingAnalytics = "cn.vumo.plugin.ThinkingDataPlugin";
    static constexpr const char* AtadInfoKey = "callbackInfo";
    static constexpr const char* AppIDKey = "appID";
    static constexpr const char* FirstActiveTimeKey = "First_Active_Time";
    static constexpr const char* FormatFirstActiveTime = "Format_First_Active_Time";

    // Start-up, only with a vendor key in the settings: registers, starts the plugin and
    // reports the first activation once per installation.
    static void StartUp();

    // The properties sent with an event: the impression record when the ad data carry one,
    // else the base fields.
    static std::string PropertyJson(const TrackParams* atadInfoParameters);

    void init(const std::string& parameters) override;
    void login() override {}
    void trackEvent(const std::string& eventName, const std::string& label,
                    const TrackParams* parameters, const TrackParams* atadInfoParameters) override;
    void trackLevel(const std::string&, const std::string&) override {}
    void userSet(const std::string& parameters) override;
};

}  // namespace VumoGames::Tracking
