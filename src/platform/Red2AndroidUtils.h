#pragma once
// The red-packet module's native toast through the Java AndroidUtils.
#include <string>

#include "engine/android/JavaValue.h"

class Red2AndroidUtils {
public:
    static constexpr const char* javaClassStr = "cn.vumo.plugin.AndroidUtils";
    static constexpr const char* javaActiveStr = "getInstance";

    static Red2AndroidUtils& Instace();
    void ShowTips(const std::string& s, int type = 0);

private:
    engine::JavaObjectPtr javaActive;
};
