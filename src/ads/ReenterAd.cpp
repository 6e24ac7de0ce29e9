#include "ads/ReenterAd.h"

#include "ads/AdManager.h"
#include "engine/android/AndroidJavaObject.h"
#include "framework/config/AppConfig.h"
#include "framework/runtime/MainThreadDispatcher.h"

namespace VumoGames::ad {

void ReenterAd::Start() {
    // The dispatcher must live on the main thread before a foreground callback arrives.
    MainThreadDispatcher::Instance();
    MainThreadDispatcher::Enqueue([] {});
    if (!stateListener) stateListener = AdManager::MakeSplashStateListener();
    VumoGames::Config::AppConfig::Instance();
    engine::AndroidJavaClass(kApplicationClass)
        .CallStatic("setStateListener", engine::JavaProxyPtr(stateListener));
}

}  // namespace VumoGames::ad
