#pragma once
// What a bubble offers, and the record that opens its reward window.
#include <string_view>

#include "framework/gameui/UIEventData.h"

enum class AdBubbleType { gold = 0, lives = 1 };

// "gold" or "lives": part of the placement name "AdBubble_<name>".
inline std::string_view AdBubbleTypeName(AdBubbleType type) {
    return type == AdBubbleType::gold ? "gold" : "lives";
}

struct AdBubbleWindowData : UIEventData {
    AdBubbleType type = AdBubbleType::lives;
    explicit AdBubbleWindowData(AdBubbleType type = AdBubbleType::lives) : type(type) {}
};
