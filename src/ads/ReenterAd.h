#pragma once
// Registers the foreground listener with the Android side on its first frame (the ad manager
// makes it: a SplashApplicationStateListener).
#include <memory>

#include "engine/android/AndroidJavaProxy.h"
#include "framework/runtime/SingletonBehaviour.h"

namespace VumoGames::ad {

class ReenterAd : public SingletonBehaviour<ReenterAd> {
public:
    static constexpr const char* kApplicationClass = "cn.vumo.game.android.MyApplication";

    const std::shared_ptr<engine::AndroidJavaProxy>& StateListener() const { return stateListener; }
    void SetStateListener(std::shared_ptr<engine::AndroidJavaProxy> listener) {
        stateListener = std::move(listener);
    }
    void Init() {}
    void Start() override;

private:
    std::shared_ptr<engine::AndroidJavaProxy> stateListener;
};

}  // namespace VumoGames::ad
