#pragma once
// The callback object the Android side holds for native-ad loads.
#include "engine/android/AndroidJavaProxy.h"

namespace VumoGames::ad {

class TopOnNativeListener : public engine::AndroidJavaProxy {
public:
    TopOnNativeListener() : AndroidJavaProxy("cn.vumo.plugin.TopOnNativeListener") {}
    // Arrives on a Java thread; only wakes the main-thread queue.
    void onNativeLoadOver(bool isSuccessed);
    engine::JavaValue Invoke(const std::string& method,
                             const std::vector<engine::JavaValue>& args) override;
};

}  // namespace VumoGames::ad
