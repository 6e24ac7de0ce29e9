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

    // Strategies "B", "C" and "D": true when no window lies above the strategy's automatic
    // window; false for any other strategy, and until the window framework reports.
    static bool IsBackTopWindow();
    // The window framework's report: the player's strategy and how many windows lie above
    // that strategy's automatic window.
    static void SetTopWindowSource(std::function<std::string()> strategy,
                                   std::function<int(std::string_view strategy)> windowsAbove);
};

}  // namespace vumo::cashRedPacket
