#pragma once
// The foreground listener the Android side calls when the app returns from the background: it
// shows the splash again, at most once per configured number of minutes.
#include "engine/android/AndroidJavaProxy.h"

namespace VumoGames::ad {

class SplashApplicationStateListener : public engine::AndroidJavaProxy {
public:
    static constexpr const char* kReenterAdTime = "Reenter_Ad_Time";

    SplashApplicationStateListener()
        : AndroidJavaProxy("cn.vumo.game.android.ApplicationStateListener") {}
    // Any thread: the check, the preference and the splash all run on the main thread.
    void onForeground();
    engine::JavaValue Invoke(const std::string& method,
                             const std::vector<engine::JavaValue>& args) override;
};

// The same interface, logging only.
class ApplicationStateListener : public engine::AndroidJavaProxy {
public:
    ApplicationStateListener()
        : AndroidJavaProxy("cn.vumo.game.android.ApplicationStateListener") {}
    void onForeground();
    engine::JavaValue Invoke(const std::string& method,
                             const std::vector<engine::JavaValue>& args) override;
};

}  // namespace VumoGames::ad
