#pragma once
// The direction a slider or scroll bar grows in, shared by both: which axis it runs along and
// whether it runs against that axis.
#include "engine/core/Math.h"

namespace engine {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Layout names, in the order of the values.
inline constexpr const char* kSlideDirectionNames[] = {"LeftToRight", "RightToLeft", "BottomToTop",
                                                       "TopToBottom"};

// 0 for x, 1 for y.
constexpr int SlideAxis(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}
constexpr bool SlideReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}
// The component of `v` along `axis`.
inline float& AlongAxis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace engine
