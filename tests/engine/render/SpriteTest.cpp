/*
 * Checks that a source string turns into the right texture, border and size. Strings beginning
 * with "shape:" are drawn from their parameters, while other paths go to a resource loader that
 * the test installs and whose bytes are then decoded. Pixels are read as 0xRRGGBBAA throughout,
 * and a source that cannot be made into a sprite gives null.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Alpha of the pixel at (fx, fy), fractions of the size measured from the top-left.
int AlphaAt(const Sprite& s, float fx, float fy) {
    // A fraction of 1 would index one past the end, so both coordinates are clamped to the last
    // pixel.
    const Texture& t = *s.texture;
    int x = std::min(int(fx * t.width()), t.width() - 1);
    int y = std::min(int(fy * t.height()), t.height() - 1);
    return int(t.pixels()[size_t(y) * t.width() + x] & 0xFF);
}

TEST(Sprite, ProceduralShapesHaveAntialiasedCoverage) {
    // Ranges rather than exact values leave room for antialiasing. The rim of the circle at 45
    // degrees is at 0.5 + 0.5 * 0.707 = 0.854 of the size, so the pixel at 0.853 must be partly
    // covered.
    struct Case {
        const char* source;
        float fx, fy;
        int minAlpha, maxAlpha;
    } cases[] = {
        {"shape:rect", 0, 0, 255, 255},
        {"shape:circle", 0.5f, 0.5f, 255, 255},
        {"shape:circle", 0, 0, 0, 0},
        {"shape:circle", 0.5f, 0, 250, 255},       // the edge pixel on the axis is inside
        {"shape:circle", 0.853f, 0.853f, 1, 254},  // on the rim at 45 degrees: partial
        {"shape:ring?w=8", 0.5f, 0.5f, 0, 0},
        {"shape:ring?w=8", 0.02f, 0.5f, 255, 255},
        {"shape:ring?w=8", 0.2f, 0.5f, 0, 0},
        {"shape:roundrect?r=24", 0, 0, 0, 0},
        {"shape:roundrect?r=24", 0.5f, 0, 255, 255},
        {"shape:roundrect?r=24", 0.5f, 0.5f, 255, 255},
        {"shape:triangle", 0.5f, 0.99f, 255, 255},
        {"shape:triangle", 0.02f, 0.02f, 0, 0},
        {"shape:triangle", 0.5f, 0.02f, 200, 255},
    };
    for (const Case& c : cases) {
        auto s = Sprite::Load(c.source);
        ASSERT_TRUE(s) << c.source;
        int a = AlphaAt(*s, c.fx, c.fy);
        EXPECT_GE(a, c.minAlpha) << c.source << " at " << c.fx << "," << c.fy;
        EXPECT_LE(a, c.maxAlpha) << c.source << " at " << c.fx << "," << c.fy;
        // Pixel 0 must be white even where its alpha is 0, as in the corner of a circle: coverage
        // lives in alpha alone.
        EXPECT_EQ(s->texture->pixels()[0] >> 8, 0xFFFFFFu) << c.source << " is white";
    }
}

TEST(Sprite, RoundRectIsNineSliceable) {
    auto s = Sprite::Load("shape:roundrect?r=24");
    ASSERT_TRUE(s);
    // Two corners of 24 plus a middle of 2 make 50, so the slices have something left to stretch.
    EXPECT_EQ(s->size(), Vec2(50, 50));
    EXPECT_EQ(s->border.left, 24);
    EXPECT_EQ(s->border.top, 24);
    // Uv takes a position in pixels and divides by the size: 25 / 50 = 0.5 and 50 / 50 = 1.
    EXPECT_EQ(s->Uv({25, 50}), Vec2(0.5f, 1));
}

TEST(Sprite, GradientRunsFromTopToBottom) {
    auto s = Sprite::Load("shape:gradient?from=#FF0000FF&to=#0000FF80&dir=v&size=8");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->texture->width(), 8);
    EXPECT_EQ(s->texture->pixels().front(), 0xFF0000FFu);
    EXPECT_EQ(s->texture->pixels().back(), 0x0000FF80u);
    // Colours given without alpha come out opaque. Pixel 7 is the right end of the first row of
    // eight.
    auto h = Sprite::Load("shape:gradient?from=#000000&to=#FFFFFF&dir=h&size=8");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->texture->pixels()[7], 0xFFFFFFFFu);
}

TEST(Sprite, CachedBySourceWhileInUse) {
    auto a = Sprite::Load("shape:roundrect?r=10");
    // The variable a keeps the sprite in use, so the same source must give the same object;
    // another radius is another source.
    EXPECT_EQ(Sprite::Load("shape:roundrect?r=10"), a);
    EXPECT_NE(Sprite::Load("shape:roundrect?r=11"), a);
    // An unknown shape and an unreadable colour both give null instead of a fallback picture.
    EXPECT_EQ(Sprite::Load("shape:hexagon"), nullptr);
    EXPECT_EQ(Sprite::Load("shape:gradient?from=nope"), nullptr);
}

TEST(Sprite, ResourcesDecodeThroughTheLoader) {
    // A 2x1 PNG: red, then half-transparent green.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA8888);
    static_cast<uint32_t*>(s->pixels)[0] = 0xFF0000FF;
    static_cast<uint32_t*>(s->pixels)[1] = 0x00FF0080;
    // The memory stream cannot grow, so the buffer is made ample first and cut to the written
    // length afterwards.
    std::vector<uint8_t> png(4096);
    SDL_RWops* rw = SDL_RWFromMem(png.data(), int(png.size()));
    ASSERT_EQ(IMG_SavePNG_RW(s, rw, 0), 0);
    // The write position is the length of the PNG, and it has to be read before the stream is
    // closed.
    png.resize(size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);

    std::string asked;
    // The loader captures asked and png by reference and stays set for later loads until it is
    // replaced.
    Sprite::SetResourceLoader([&](std::string_view path) -> std::optional<std::vector<uint8_t>> {
        asked = path;
        if (path == "UI/dot") return png;
        return std::nullopt;
    });
    auto sprite = Sprite::Load("UI/dot?border=1,0,0,0");
    ASSERT_TRUE(sprite);
    // The query part is for the sprite itself; the loader sees only the path before the question
    // mark.
    EXPECT_EQ(asked, "UI/dot");
    EXPECT_EQ(sprite->size(), Vec2(2, 1));
    EXPECT_EQ(sprite->border.left, 1);
    // The green pixel keeps its full 0xFF beside alpha 0x80, so colours are not premultiplied.
    EXPECT_EQ(sprite->texture->pixels(), (std::vector<uint32_t>{0xFF0000FF, 0x00FF0080}));
    EXPECT_EQ(Sprite::Load("UI/missing"), nullptr);
    const uint8_t junk[] = {1, 2, 3};
    EXPECT_EQ(Texture::FromEncoded(junk), nullptr);
    // The loader refers to locals of this test, so it must not stay set after they are gone.
    Sprite::SetResourceLoader(nullptr);
}

}  // namespace
}  // namespace engine
