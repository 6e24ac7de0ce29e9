#pragma once
// Laying out text into textured quads: SDL_ttf rasterises runs (white, tinted by the vertex
// colour), with rich-text markup <color=#RRGGBB[AA]|name>, <size=N>, <b>, <i>, line breaks and
// wrapping. Tags that are unknown or not closed show as typed; "&lt;" and "&amp;" stand for '<'
// and '&' in rich text (EscapeMarkup writes them).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
inline constexpr const char* kTextAnchorNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                   "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                   "LowerLeft",  "LowerCenter",  "LowerRight"};

struct TextStyle {
    std::string font;  // resource path of a font; "" is the default CJK font
    int fontSize = 28;
    bool bold = false;
    bool richText = true;  // off for outside text: markup shows as typed
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;           // horizontal overflow: wrap (else overflow)
    bool clipVertical = false;  // vertical overflow: truncate lines that do not fit
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    float lineSpacing = 1.f;
    Color color = Color::Black();
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 2;
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowOffset{2, -2};
};

// One textured quad of laid-out text, in the text rectangle's local space (pivot-relative,
// y up) with the colour already resolved from style and markup.
struct TextQuad {
    Texture* texture = nullptr;
    Rect rect;
    Rect uv{0, 0, 1, 1};
    Color color;
};

struct TextLayoutResult {
    std::vector<TextQuad> quads;  // shadow and outline quads come before the face they belong to
    // Keeps the quads' textures alive while the result is; the raster cache may drop them.
    std::vector<std::shared_ptr<Texture>> textures;
    Vec2 preferredSize;  // size the text needs at the chosen font size
    int fontSizeUsed = 0;
};

namespace TextLayout {
// `rect` is the text's rectangle relative to its pivot. Sizes in markup and style are clamped
// to 1..300. Latin text wraps at spaces and CJK text between characters; when a word is wider
// than the rectangle, or truncation would drop lines, the whole text (markup sizes too) is
// shrunk by up to a quarter if that keeps it whole. Rasterised runs are cached across frames.
void Build(std::string_view text, const TextStyle& style, Rect rect, TextLayoutResult& out);
// The size the text needs when wrapped at `width` (width <= 0: no wrapping).
Vec2 PreferredSize(std::string_view text, const TextStyle& style, float width);
// The caret positions of a single line of text laid out without wrapping: the x offset from
// the line's start before each code point and after the last (code points + 1 values).
std::vector<float> CaretStops(std::string_view text, const TextStyle& style);
// The width of the line CaretStops measures (without trailing spaces, as alignment uses it).
float LineWidth(std::string_view text, const TextStyle& style);
// Removes markup for plain measurement and for logs.
std::string StripMarkup(std::string_view text);
// Escapes markup so outside text shows as typed inside a rich-text label: '<' becomes "&lt;"
// and '&' becomes "&amp;".
std::string EscapeMarkup(std::string_view text);
// Maps a style's font name to a font file; an empty result (or no resolver) means the default
// CJK font.
void SetFontResolver(std::function<std::string(std::string_view fontName)> resolver);
// Rasterised runs held by the cache, for tests and diagnostics.
size_t CachedRunCount();
}  // namespace TextLayout

}  // namespace engine
