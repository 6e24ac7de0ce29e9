/*
 * Turns a source string into a shared Sprite, either by drawing a named shape into a new texture
 * or by decoding the bytes the installed loader returns for a path. Options follow the '?', and a
 * border applies to both kinds. Load checks a cache of weak references first and calls Make on a
 * miss; both of Make's branches finish in FromTexture. Paths need SetResourceLoader to have been
 * called beforehand, while shapes work without it. A source that can't be built yields null and
 * isn't cached, so the next Load tries again.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/HtmlColor.h"

namespace engine {
namespace {

// A function-local static is constructed on first use, so the loader can be set during static
// initialisation too.
Sprite::ResourceLoader& Loader() {
    static Sprite::ResourceLoader loader;
    return loader;
}

// "a=1&b=2" -> the value of `key`, or empty.
std::string_view QueryValue(std::string_view query, std::string_view key) {
    // The result is a view into `query`, so it lives only as long as that text. The first match
    // wins, and a pair without '=' is skipped.
    while (!query.empty()) {
        size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        size_t eq = pair.find('=');
        if (eq != std::string_view::npos && pair.substr(0, eq) == key) return pair.substr(eq + 1);
        // Needed before the line below: npos + 1 wraps to 0, which would remove nothing and loop
        // forever.
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return {};
}

// A missing or empty value gives the fallback silently. Numbers out of range are clamped without a
// warning: r=9999 with a limit of 512 becomes 512.
int QueryInt(std::string_view query, std::string_view key, int fallback, int lo, int hi) {
    int v = fallback;
    std::string_view text = QueryValue(query, key);
    if (!text.empty() && !ParseInt(text, v)) {
        Log::Warning(Str("Sprite: ", key, "=", text, " is not a number"));
        v = fallback;
    }
    return std::clamp(v, lo, hi);
}

// The colour a shape is filled with: white (for tinting) unless "fill=#RRGGBB[AA]" bakes one in.
thread_local Color g_fill = Color::White();

// Only alpha follows the coverage; the colour channels stay the same across an edge. The clamp
// lets shapes return a plain signed distance in pixels plus 0.5.
uint32_t WhiteWithAlpha(float coverage) {
    Color c = g_fill;
    c.a *= Clamp01(coverage);
    return c.ToRgba8();
}

// Fills a size x size texture whose alpha is coverage(pixel centre, y up).
template <class F>
std::shared_ptr<Texture> WhiteShape(int width, int height, F coverage) {
    std::vector<uint32_t> px(size_t(width) * height);
    // Row 0 is the top of the texture but shapes are described with y up: with height 4, row 0 is
    // sampled at y = 3.5.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            px[size_t(y) * width + x] = WhiteWithAlpha(coverage(x + 0.5f, height - y - 0.5f));
    return Texture::FromPixels(width, height, std::move(px));
}

std::shared_ptr<Sprite> MakeShape(std::string_view name, std::string_view query) {
    std::shared_ptr<Texture> texture;
    SpriteBorder border;
    // g_fill outlives the call, so without this reset a shape would inherit the previous one's
    // colour on this thread.
    g_fill = Color::White();
    if (std::string_view fill = QueryValue(query, "fill");
        !fill.empty() && !ParseHtmlColor(fill, g_fill)) {
        Log::Warning(Str("Sprite: bad fill colour in '", query, "'"));
        g_fill = Color::White();
    }
    if (name == "rect") {
        texture = Texture::FromPixels(4, 4, std::vector<uint32_t>(16, g_fill.ToRgba8()));
    } else if (name == "roundrect") {
        int r = QueryInt(query, "r", 16, 1, 512);
        // Two corners plus a 2-pixel middle: r=16 gives size 34, with corner centres at 16 and 18.
        int size = 2 * r + 2;
        float fr = float(r), lo = fr, hi = float(size - r);
        texture = WhiteShape(size, size, [=](float x, float y) {
            // Distance to the inner rectangle lo..hi, zero within its span. For r=16 the pixel
            // centre (0.5, 0.5) is about 21.9 away, giving a negative coverage, hence transparent;
            // (0.5, 17) is 15.5 away and fully opaque.
            float dx = std::max({lo - x, 0.f, x - hi}), dy = std::max({lo - y, 0.f, y - hi});
            return fr - std::sqrt(dx * dx + dy * dy) + 0.5f;
        });
        // The border equals the radius, so the corners lie wholly outside the middle strip. A
        // "border" option replaces it later in Make.
        border = {fr, fr, fr, fr};
    } else if (name == "circle" || name == "ring") {
        const int kSize = QueryInt(query, "size", 128, 8, 1024);
        const float kR = kSize / 2.f;
        // A negative inner radius means a solid disc. A ring wider than its radius ends up there
        // too: size=8, w=64 gives -60.
        float inner = name == "ring" ? kR - float(QueryInt(query, "w", 8, 1, 64)) : -1.f;
        texture = WhiteShape(kSize, kSize, [=](float x, float y) {
            float d = std::hypot(x - kR, y - kR);
            float outside = Clamp01(kR - d + 0.5f);
            return inner < 0 ? outside : outside * Clamp01(d - inner + 0.5f);
        });
    } else if (name == "triangle") {
        const int kSize = QueryInt(query, "size", 128, 8, 1024);
        const float kS = float(kSize);
        // Edges as inward unit normals n and offsets c: inside where n.p + c >= 0.
        float len = std::hypot(kS, kS / 2);
        // Dividing by the edge length makes the distances below come out in pixels, which the
        // half-pixel ramp relies on.
        float nx = kS / len, ny = (kS / 2) / len;
        texture = WhiteShape(kSize, kSize, [=](float x, float y) {
            float bottom = y;
            float left = nx * x - ny * y;           // edge (0,0)-(S/2,S)
            float right = -nx * (x - kS) - ny * y;  // edge (S,0)-(S/2,S)
            return std::min({bottom, left, right}) + 0.5f;
        });
    } else if (name == "polygon" || name == "star") {
        // A regular polygon or star with a corner at the top, n corners (points).
        const int kSize = QueryInt(query, "size", 128, 8, 1024);
        // The 1-pixel margin leaves room for the soft edge, which reaches half a pixel past the
        // outline.
        const float kR = kSize / 2.f - 1;
        bool star = name == "star";
        int n = QueryInt(query, "n", star ? 5 : 6, 3, 12);
        int corners = star ? 2 * n : n;
        float inner = kR * float(QueryInt(query, "inner", 45, 10, 95)) / 100.f;
        std::vector<Vec2> pts;
        for (int i = 0; i < corners; ++i) {
            // Starts at a quarter turn, which is the top with y up. A default star has 10 corners
            // 36 degrees apart, the odd ones on the inner radius.
            float a = 1.5707964f + 6.2831855f * float(i) / float(corners);
            float r = star && (i % 2) ? inner : kR;
            pts.push_back({kSize / 2.f + r * std::cos(a), kSize / 2.f + r * std::sin(a)});
        }
        texture = WhiteShape(kSize, kSize, [&](float x, float y) {
            // Signed distance to the outline: even-odd inside test, nearest edge.
            bool inside = false;
            float best = 1e9f;
            // j trails i and starts at the last corner, so the closing edge is included.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                Vec2 a = pts[j], b = pts[i];
                // The strict comparison on both ends counts a shared corner once and skips
                // horizontal edges, so the division never sees zero.
                if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x)
                    inside = !inside;
                Vec2 ab = a - b, pb = Vec2{x, y} - b;
                // Clamping t keeps the nearest point on the segment, so past its ends the distance
                // is to a corner.
                float t = Clamp01((pb.x * ab.x + pb.y * ab.y) / (ab.x * ab.x + ab.y * ab.y));
                best = std::min(best, (pb - ab * t).Length());
            }
            return (inside ? best : -best) + 0.5f;
        });
    } else if (name == "gradient") {
        int size = QueryInt(query, "size", 64, 4, 4096);
        Color from = Color::White(), to = Color::Black();
        std::string_view f = QueryValue(query, "from"), t = QueryValue(query, "to");
        // Unlike a bad fill, a bad gradient colour fails the whole sprite.
        if ((!f.empty() && !ParseHtmlColor(f, from)) || (!t.empty() && !ParseHtmlColor(t, to))) {
            Log::Error(Str("Sprite: bad gradient colours in '", query, "'"));
            return nullptr;
        }
        bool horizontal = QueryValue(query, "dir") == "h";
        std::vector<uint32_t> px(size_t(size) * size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The minimum size of 4 keeps the divisor above zero, and the last pixel reaches
                // exactly 1, so both end colours appear unmixed.
                float k = float(horizontal ? x : y) / float(size - 1);
                px[size_t(y) * size + x] = Color::Lerp(from, to, k).ToRgba8();
            }
        texture = Texture::FromPixels(size, size, std::move(px));
    } else {
        Log::Error(Str("Sprite: unknown shape '", name, "'"));
        return nullptr;
    }
    if (!texture) return nullptr;
    auto sprite = Sprite::FromTexture(std::move(texture));
    sprite->border = border;
    return sprite;
}

// Accepts one number for all sides or four; "1,2" is refused. `out` is written only on success, so
// a shape keeps its own border after a bad option.
bool ParseBorder(std::string_view text, SpriteBorder& out) {
    float v[4];
    int n = 0;
    while (n < 4) {
        size_t comma = text.find(',');
        if (!ParseFloat(text.substr(0, comma), v[n++])) return false;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (n == 1)
        out = {v[0], v[0], v[0], v[0]};
    else if (n == 4)
        out = {v[0], v[1], v[2], v[3]};
    else
        return false;
    return true;
}

std::shared_ptr<Sprite> Make(std::string_view source) {
    size_t q = source.find('?');
    std::string_view path = source.substr(0, q);
    std::string_view query =
        q == std::string_view::npos ? std::string_view{} : source.substr(q + 1);
    std::shared_ptr<Sprite> sprite;
    constexpr std::string_view kShape = "shape:";
    if (path.starts_with(kShape)) {
        sprite = MakeShape(path.substr(kShape.size()), query);
    } else {
        if (!Loader()) {
            Log::Error(Str("Sprite: no resource loader for '", path, "'"));
            return nullptr;
        }
        std::optional<std::vector<uint8_t>> bytes = Loader()(path);
        if (!bytes) {
            Log::Error(Str("Sprite: resource '", path, "' not found"));
            return nullptr;
        }
        std::shared_ptr<Texture> texture = Texture::FromEncoded(*bytes);
        if (!texture) {
            Log::Error(Str("Sprite: resource '", path, "' is not an image"));
            return nullptr;
        }
        sprite = Sprite::FromTexture(std::move(texture));
    }
    if (!sprite) return nullptr;
    std::string_view border = QueryValue(query, "border");
    if (!border.empty() && !ParseBorder(border, sprite->border))
        Log::Warning(Str("Sprite: bad border in '", source, "'"));
    return sprite;
}

}  // namespace

// Offsets by the sprite's rect before normalising by the whole texture: rect.x 32, pixel 16, width
// 64 gives 0.75.
Vec2 Sprite::Uv(Vec2 spritePixel) const {
    if (!texture) return {};
    return {(rect.x + spritePixel.x) / float(texture->width()),
            (rect.y + spritePixel.y) / float(texture->height())};
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view source) {
    // Weak, so textures go with the last image showing them; a screen re-opened while its
    // sprites are alive finds them here.
    static std::map<std::string, std::weak_ptr<Sprite>, std::less<>> cache;
    // The whole string is the key, so "shape:circle" and "shape:circle?size=128" are separate
    // sprites. Callers with the same string share one object and see each other's changes to it.
    auto it = cache.find(source);
    if (it != cache.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    std::shared_ptr<Sprite> sprite = Make(source);
    if (!sprite) return nullptr;
    if (it != cache.end()) {
        it->second = sprite;
    } else {
        // Expired entries are swept only when a new key is added, which keeps dead keys from
        // piling up; a known key is refilled in place above.
        std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
        cache.emplace(std::string(source), sprite);
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // The size has to be read before the move below empties `texture`.
    sprite->rect = {0, 0, float(texture->width()), float(texture->height())};
    sprite->texture = std::move(texture);
    return sprite;
}

// Affects later loads only; sprites still alive in the cache are returned as they are.
void Sprite::SetResourceLoader(ResourceLoader loader) {
    Loader() = std::move(loader);
}

}  // namespace engine
