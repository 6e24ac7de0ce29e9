#pragma once
// Colours written as text: "#RGB", "#RRGGBB", "#RRGGBBAA" or one of a few names ("red").
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// False (and `out` untouched) when the text is not a colour.
bool ParseHtmlColor(std::string_view text, Color& out);

}  // namespace engine
