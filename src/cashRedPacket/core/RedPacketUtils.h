#pragma once
// Small helpers of the red-packet windows: money texts, the shake of an icon and whether the
// strategy's main screen is uncovered.
#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}

namespace vumo::cashRedPacket {

class RedPacketUtils {
public:
    static constexpr float animEuler = 15;
    static constexpr float animTime = 0.1f;

    // A whole amount without decimals; else two decimals unless the hundredths are 0.
    static std::string GetMoneySHow(double money);
    // As GetMoneySHow, but whole amounts up to 10 keep one decimal ("5.0").
    static std::string GetMoneySHow2(double money);
    // Rocks `transform` about the view axis (-7.5°, 7.5°, ... then 0°, then a 1 s pause),
    // `loopTime` times back and forth (-1: for ever). The caller keeps the sequence to stop it.
    static engine::SequenceRef AddShakeAnim(engine::RectTransform& transform, int loopTime);

    // Strategies "B", "C" and "D": true when no open window lies above the strategy's
    // automatic window (Red2AutoWindow, Red3AutoWindow, Red4AutoWindow); false for any other.
    static bool IsBackTopWindow();
};

}  // namespace vumo::cashRedPacket
