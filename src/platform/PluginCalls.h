#pragma once
// The few Android calls the trackers and bridges share: device ids, the current activity and
// the configuration-gated native toast. Every call is guarded: a failing bridge answers the
// empty text (or nothing) and is logged without the values. Identifiers are never logged.
#include <string>
#include <string_view>

#include "engine/android/JavaValue.h"

namespace VumoGames::Tracking {

class PluginCalls {
public:
    static constexpr const char* kGamePlugin = "cn.vumo.plugin.GamePlugin";

    static engine::JavaObjectPtr CurrentActivity();
    static std::string AndroidId();
    static std::string Imei();
    static std::string Oaid();
    static std::string OsVersion();
    // The engine's device identifier.
    static std::string DeviceUdid();
    // The app's package identifier (the settings' applicationID).
    static std::string PackageId();
    // Only when the remote configuration is loaded and allows native tips.
    static void ShowNativeTips(const std::string& text, int type = 0);
    // A preference read as text whether it was stored as text or as a number; "" when absent.
    static std::string PrefText(std::string_view key);
};

}  // namespace VumoGames::Tracking
