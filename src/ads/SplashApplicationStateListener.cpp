/*
 * Handles the Android foreground callback by asking for the splash again once enough time has
 * passed. The Java call enters through Invoke by method name, onForeground queues the work, and
 * the queued task compares the stored time with the current one. If it goes ahead, it stores the
 * new time and then calls the ad manager. ApplicationStateListener answers the same callback with
 * a log line alone.
 */
#include "ads/SplashApplicationStateListener.h"

#include "ads/AdManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/config/DefaultGameConfig.h"
#include "framework/runtime/MainThreadDispatcher.h"

namespace VumoGames::ad {

void SplashApplicationStateListener::onForeground() {
    // Called on a Java thread: the preference store and the ad manager are main-thread only.
    MainThreadDispatcher::Enqueue([] {
        // Read when the task runs, not when the callback arrived.
        const int64_t now = engine::NowMillis();
        // With no stored time there is nothing to wait for, so the first foreground goes straight
        // on.
        if (engine::PlayerPrefs::HasKey(kReenterAdTime)) {
            std::string stored = engine::PlayerPrefs::GetString(kReenterAdTime);
            engine::DateTime last;
            if (engine::ParseDateTime(stored, last)) {
                // The default record's interval: the remote value is not consulted here.
                const int minutes = VumoGames::Config::DefaultGameConfig().ReenterAdTime;
                // With an interval of 30, 29 minutes stops here and 30 goes on. Leaving before the
                // write keeps the interval counted from the last splash request, not from the last
                // foreground.
                if (engine::TotalMinutesBetween(engine::FromLocal(last), now) < minutes) return;
            } else {
                // Falls through: the write below replaces the bad text, so the interval works
                // again next time.
                engine::Log::Error("onForeground Error the stored time is unreadable");
            }
        }
        // Stored as local time, which is why the read above converts back with FromLocal.
        engine::PlayerPrefs::SetString(kReenterAdTime,
                                       engine::GeneralDateTime(engine::ToLocal(now)));
        engine::Log::Info("SplashApplicationStateListener onForeground");
        if (AdManager* manager = AdManager::Instance()) manager->showSplash();
    });
}

engine::JavaValue SplashApplicationStateListener::Invoke(
    const std::string& method, const std::vector<engine::JavaValue>& args) {
    if (method != "onForeground") return AndroidJavaProxy::Invoke(method, args);
    onForeground();
    return {};
}

void ApplicationStateListener::onForeground() {
    engine::Log::Info("ApplicationStateListener onForeground");
}

engine::JavaValue ApplicationStateListener::Invoke(const std::string& method,
                                                   const std::vector<engine::JavaValue>& args) {
    if (method != "onForeground") return AndroidJavaProxy::Invoke(method, args);
    onForeground();
    return {};
}

}  // namespace VumoGames::ad
