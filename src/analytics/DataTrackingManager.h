#pragma once
// The one entry for analytics events: fans each event out to every registered tracker in
// registration order, then to the vendor analytics service and, when a key is configured, the
// attribution service. No analytics failure reaches the caller. Main thread only.
//
//   DataTrackingManager::trackEvent("LevelStart", {{"level", "12"}});
#include <string>
#include <string_view>

#include "analytics/DataTracker.h"
#include "framework/runtime/SingletonBehaviour.h"

namespace VumoGames::Tracking {

class DataTrackingManager : public SingletonBehaviour<DataTrackingManager> {
public:
    // The start-up of the fan-out: application settings, the analytics service, the base event
    // "Base_StartGame", the attribution service and the event-log plugin. Once per run.
    static void StartUp();

    // Keyed by the tracker's type: a second tracker of one type is refused (logged). A tracker
    // that is an engine object leaves the list when it is destroyed; any other must outlive the
    // registration.
    static bool RegisterTracker(DataTracker& tracker);
    static void UnregisterAll();
    static size_t TrackerCount();

    static void trackEvent(std::string_view eventName, const TrackParams* parameters = nullptr,
                           const TrackParams* atadInfoParameters = nullptr);
    static void trackEvent(std::string_view eventName, const TrackParams& parameters) {
        trackEvent(eventName, &parameters, nullptr);
    }
    static void trackEvent(std::string_view eventName, const TrackParams& parameters,
                           const TrackParams& atadInfoParameters) {
        trackEvent(eventName, &parameters, &atadInfoParameters);
    }
    static void userSet(const TrackParams& parameters);
    static void login();
    static void trackLevel(const std::string& type, const std::string& level);

    // One event from the native side as JSON: "eventName", optional "parameters" and
    // "atadInfoParameters" objects.
    static void NativeTrackEvent(std::string_view jsonData);
    // The same with "eventName", "position" and "callbackInfo" members.
    static void IOSNativeTrackEvent(std::string_view jsonData);

    static void trackingLogin();
    static void trackingRegister();
    static void trackingIOManualInit();

    // The component's own reports: "EnterGame" on its first frame, focus changes, end of use.
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;
};

}  // namespace VumoGames::Tracking
