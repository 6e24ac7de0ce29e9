#include "platform/Red2AndroidUtils.h"

#include <exception>

#include "engine/android/AndroidJavaObject.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

Red2AndroidUtils& Red2AndroidUtils::Instace() {
    static Red2AndroidUtils utils;
    return utils;
}

void Red2AndroidUtils::ShowTips(const std::string& s, int type) {
    try {
        // Asked again until the Java side answers, so a late plugin still gets the toasts.
        if (!javaActive)
            javaActive = engine::AndroidJavaClass(javaClassStr)
                             .CallStatic<engine::JavaObjectPtr>(javaActiveStr);
        if (javaActive) javaActive->Call("ShowTips", s, type);
    } catch (const std::exception& ex) {
        engine::Log::Error(engine::Str("Red2AndroidUtils ShowTips: ", ex.what()));
    }
}
