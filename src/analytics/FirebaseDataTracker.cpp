#include "analytics/FirebaseDataTracker.h"

#include "engine/android/AndroidJavaObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/PluginCalls.h"

namespace VumoGames::Tracking {

void FirebaseDataTracker::init(const std::string&) {
    engine::AndroidJavaClass plugin(kClass);
    plugin.CallStatic("init", PluginCalls::CurrentActivity());
    std::string label = engine::PlayerPrefs::GetString("userLabel", "");
    if (!label.empty()) plugin.CallStatic("setUserProperty", label, "UserABTag");
}

void FirebaseDataTracker::trackEvent(const std::string& eventName, const std::string&,
                                     const TrackParams* parameters, const TrackParams*) {
    engine::AndroidJavaClass(kClass).CallStatic(
        "logEvent", eventName,
        parameters ? engine::JavaValue(ParamsToJson(*parameters)) : engine::JavaValue());
}

}  // namespace VumoGames::Tracking
