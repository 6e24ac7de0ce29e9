/*
 * Turns a colour written as text into a Color by way of one packed 32-bit value, red in the top
 * byte and alpha in the lowest. Text without a leading '#' is looked up by name; the rest is read
 * as hex digits, and their count picks the layout.
 */
#include "engine/render/HtmlColor.h"

#include <cstdint>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};
constexpr NamedColor kNames[] = {
    {"red", 0xFF0000FF},       {"green", 0x00FF00FF},  {"blue", 0x0000FFFF},
    {"white", 0xFFFFFFFF},     {"black", 0x000000FF},  {"yellow", 0xFFFF00FF},
    {"orange", 0xFFA500FF},    {"purple", 0xA020F0FF}, {"cyan", 0x00FFFFFF},
    {"magenta", 0xFF00FFFF},   {"grey", 0x808080FF},   {"gray", 0x808080FF},
    {"lightblue", 0xADD8E6FF}, {"clear", 0x00000000}};

Color FromRgba(uint32_t v) {
    return Color::Rgba8(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
}

}  // namespace

// Writes `out` just before each success return, so a failed parse leaves the caller's value alone.
bool ParseHtmlColor(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const NamedColor& n : kNames) {
            if (n.name.size() != text.size()) continue;
            bool same = true;
            // Setting bit 0x20 turns 'R' into 'r', so "Red" matches; it relies on the table's
            // names being lower case.
            for (size_t i = 0; i < text.size() && same; ++i) same = (text[i] | 0x20) == n.name[i];
            if (same) {
                out = FromRgba(n.rgba);
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    uint32_t v = 0;
    for (char c : hex) {
        int d = HexDigit(c);
        if (d < 0) return false;
        // Eight digits fill the 32 bits; longer text shifts its first digits out but is refused
        // below by its length.
        v = v << 4 | uint32_t(d);
    }
    switch (hex.size()) {
        // "#F80" gives 0xFF8800FF.
        case 3:  // #RGB: each digit doubled
            v = ((v >> 8 & 0xF) * 0x11) << 24 | ((v >> 4 & 0xF) * 0x11) << 16 |
                ((v & 0xF) * 0x11) << 8 | 0xFF;
            break;
        case 6:
            v = v << 8 | 0xFF;
            break;
        case 8:
            break;
        default:
            return false;
    }
    out = FromRgba(v);
    return true;
}

}  // namespace engine
