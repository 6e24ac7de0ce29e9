/*
 * Drops calls that come too soon, then fetches the system vibrator on first use and keeps it for
 * later calls.
 */
#include "platform/IOSVibratePlugin.h"

#include <exception>

#include "engine/android/AndroidJavaObject.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/PluginCalls.h"

void IOSVibratePlugin::vibrateShort(int64_t timeInMillis) {
    double now = engine::Time::unscaledTime();
    // After one at 10.0 s, a call at 10.1 is dropped and one at 10.25 passes; dropped calls don't
    // extend the wait.
    if (lastVibrateTime && now - *lastVibrateTime < vibrateMinInterval) return;
    lastVibrateTime = now;
    try {
        if (!Vibrator)
            if (auto activity = VumoGames::Tracking::PluginCalls::CurrentActivity())
                Vibrator = activity->Call<engine::JavaObjectPtr>("getSystemService", "vibrator");
        if (Vibrator) Vibrator->Call("vibrate", timeInMillis);
    } catch (const std::exception& ex) {
        engine::Log::Error(engine::Str("vibrate failed: ", ex.what()));
    }
}
