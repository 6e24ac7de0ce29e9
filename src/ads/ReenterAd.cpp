#include "ads/ReenterAd.h"

#include "engine/android/AndroidJavaObject.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/config/AppConfig.h"

namespace VumoGames::ad {

void ReenterAd::Start() {
    // The dispatcher must live on the main thread before a foreground callback arrives.
    MainThreadDispatcher::Instance();
    MainThreadDispatcher::Enqueue([] {});
    if (!stateListener) stateListener = std::make_shared<SplashApplicationStateListener>();
    VumoGames::Config::AppConfig::Instance();
    engine::AndroidJavaClass(kApplicationClass)
        .CallStatic("setStateListener", engine::JavaProxyPtr(stateListener));
}

}  // namespace VumoGames::ad
