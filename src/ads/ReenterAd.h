#pragma once
// Registers the foreground listener with the Android side on its first frame.
#include <memory>

#include "ads/SplashApplicationStateListener.h"
#include "framework/SingletonBehaviour.h"

namespace VumoGames::ad {

class ReenterAd : public SingletonBehaviour<ReenterAd> {
public:
    static constexpr const char* kApplicationClass = "cn.vumo.game.android.MyApplication";

    const std::shared_ptr<SplashApplicationStateListener>& StateListener() const {
        return stateListener;
    }
    void SetStateListener(std::shared_ptr<SplashApplicationStateListener> listener) {
        stateListener = std::move(listener);
    }
    void Init() {}
    void Start() override;

private:
    std::shared_ptr<SplashApplicationStateListener> stateListener;
};

}  // namespace VumoGames::ad
