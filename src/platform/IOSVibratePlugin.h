#pragma once
// Short vibrations through the Android vibrator, at most one per 0.2 seconds.
#include <cstdint>
#include <optional>

#include "engine/android/JavaValue.h"

class IOSVibratePlugin {
public:
    static inline engine::JavaObjectPtr Vibrator;
    // Engine time of the last vibration let through; none before the first.
    static inline std::optional<double> lastVibrateTime;
    static constexpr double vibrateMinInterval = 0.2;

    static void vibrate(int) {}
    static void vibrateShort(int64_t timeInMillis);
    static bool isAndroid() { return true; }
};
