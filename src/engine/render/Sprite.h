#pragma once
// A region of a texture with optional nine-slice borders.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;  // pixels
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite {
public:
    std::shared_ptr<Texture> texture;
    Rect rect;  // pixels within the texture, origin at its bottom-left
    SpriteBorder border;

    Vec2 size() const { return rect.Size(); }
    // UV (0..1, v up) of a point given in sprite pixels.
    Vec2 Uv(Vec2 spritePixel) const;

    // A sprite by source: a resource path of a PNG ("UI/coin" loads "UI/coin.png" through the
    // resources) or a procedural shape:
    //   "shape:rect", "shape:roundrect?r=24", "shape:circle", "shape:ring?w=8",
    //   "shape:gradient?from=#RRGGBBAA&to=#RRGGBBAA&dir=v" (optional size: "&size=64"),
    //   "shape:triangle" (pointing up), "shape:polygon?n=6" and "shape:star?n=5&inner=45" (a
    //   corner at the top; inner: the star's inner radius in percent of the outer). Circles,
    //   rings, triangles, polygons and stars are 128 pixels square, or "&size=N"; a sprite drawn
    //   at its own size costs the software renderer least.
    // Shapes are white (tinted by the vertex colour) with antialiased edges, or take the colour
    // of "&fill=#RRGGBB[AA]" (untinted sprites draw fastest in software). A roundrect of
    // radius r is (2r+2) pixels square with an r-pixel border on every side, for nine-slicing.
    // A gradient runs from `from` at the top (dir=v) or left (dir=h) to `to`.
    // Any source may end in "?border=N" or "?border=left,bottom,right,top" to set the border.
    // Loaded sprites are cached by source while in use; null and a log line when it cannot be
    // made.
    static std::shared_ptr<Sprite> Load(std::string_view source);
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

    // Reads the encoded image of a resource path (the loader tries the file extensions).
    using ResourceLoader = std::function<std::optional<std::vector<uint8_t>>(std::string_view)>;
    static void SetResourceLoader(ResourceLoader loader);
};

}  // namespace engine
