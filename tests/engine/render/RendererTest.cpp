/*
 * Draws small lists through the renderer, reads the frame back and compares single pixels. The
 * usual path is to fill a DrawList, call Begin with a clear colour, Draw and Present, then Read.
 * Rects go in as canvas units with y up, whereas clips, draw areas and pixel lookups count y down
 * from the top, so canvas height h is looked up at row 1280 - h. The last two tests draw to a
 * window, where the layout is scaled to the window's size.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using test::AddRect;
using test::Read;

// Pixels are packed with red in the top byte and alpha in the lowest. Tests that clear to blue use
// it to mark places where nothing was drawn.
constexpr uint32_t kBlue = 0x0000FFFF, kRed = 0xFF0000FF;

TEST(Renderer, QuadLandsFlippedIntoScreenSpace) {
    auto r = test::Offscreen();
    ASSERT_TRUE(r);
    DrawList list;
    // Canvas y up: a quad at the bottom of the canvas is at the bottom of the image.
    AddRect(list, {100, 0, 200, 100}, Color{1, 0, 0, 1});
    r->Begin({0, 0, 1, 1});
    r->Draw(list);
    r->Present();
    test::Frame f = Read(*r);
    ASSERT_EQ(f.width, 720);
    ASSERT_EQ(f.height, 1280);
    // The quad covers canvas y 0 to 100, which is rows 1180 to 1280, and x 100 to 300; the next
    // two points lie a little outside it.
    EXPECT_EQ(f.At(200, 1230), kRed);
    EXPECT_EQ(f.At(200, 1170), kBlue);  // above it
    EXPECT_EQ(f.At(50, 1230), kBlue);   // left of it
    EXPECT_EQ(f.At(200, 50), kBlue);
}

TEST(Renderer, ClipRectangleClips) {
    auto r = test::Offscreen();
    DrawList list;
    Rect clip{100, 100, 100, 100};  // screen space, y down
    AddRect(list, {0, 0, 720, 1280}, Color{1, 0, 0, 1}, nullptr, &clip);
    AddRect(list, {0, 0, 50, 50}, Color{1, 1, 1, 1});  // after the clipped batch: unclipped
    r->Begin({0, 0, 1, 1});
    r->Draw(list);
    r->Present();
    test::Frame f = Read(*r);
    EXPECT_EQ(f.At(150, 150), kRed);
    // The clip spans 100 to 200 both ways, so x 99 and y 201 fall just outside it.
    EXPECT_EQ(f.At(99, 150), kBlue);
    EXPECT_EQ(f.At(150, 201), kBlue);
    EXPECT_EQ(f.At(25, 1255), 0xFFFFFFFFu);
}

TEST(Renderer, TexturesKeepTheirOrientationAndReuploadOnChange) {
    auto r = test::Offscreen();
    // Top half red|green, bottom half blue|white. (SDL's software path mis-samples 2x2.)
    std::vector<uint32_t> px(16);
    for (int i = 0; i < 16; ++i) {
        // Halves the 4x4 grid both ways: i = 6 gives x = 2 / 2 = 1 and y = 0, the top right,
        // green.
        int x = i % 4 / 2, y = i / 8;
        px[size_t(i)] = y == 0 ? (x == 0 ? 0xFF0000FF : 0x00FF00FF) : (x == 0 ? 0x0000FFFF : ~0u);
    }
    auto tex = Texture::FromPixels(4, 4, std::move(px));
    DrawList list;
    AddRect(list, {0, 0, 200, 200}, Color::White(), tex.get());
    auto frame = [&] {
        r->Begin(Color::Black());
        r->Draw(list);
        r->Present();
        return Read(*r);
    };
    test::Frame f = frame();
    EXPECT_EQ(f.At(50, 1280 - 150), 0xFF0000FFu);  // top-left quadrant
    EXPECT_EQ(f.At(150, 1280 - 150), 0x00FF00FFu);
    EXPECT_EQ(f.At(50, 1280 - 50), 0x0000FFFFu);

    // The list still points at the same texture, so only a fresh upload can change the second
    // frame.
    tex->SetPixels(std::vector<uint32_t>(16, 0xFFFF00FF));
    EXPECT_EQ(frame().At(50, 1280 - 150), 0xFFFF00FFu);
}

// Quadrant colours of a 200-unit quad of the 4x4 quadrant texture, sampled at their centres.
struct Quadrants {
    uint32_t topLeft, topRight, bottomLeft;
};

TEST(Renderer, QuadsDrawTheSameWhateverTheirWindingOrPath) {
    std::vector<uint32_t> px(16);
    for (int i = 0; i < 16; ++i) {
        int x = i % 4 / 2, y = i / 8;
        px[size_t(i)] = y == 0 ? (x == 0 ? 0xFF0000FF : 0x00FF00FF) : (x == 0 ? 0x0000FFFF : ~0u);
    }
    auto tex = Texture::FromPixels(4, 4, std::move(px));
    auto r = test::Offscreen();
    const uint32_t R = 0xFF0000FF, G = 0x00FF00FF, B = 0x0000FFFF, W = ~0u;
    struct Case {
        const char* name;
        Rect uv;
        std::vector<uint32_t> indices;  // empty: AddQuad's own
        // Positive angles turn anticlockwise: at 90 the texture's green top right lands at the top
        // left.
        float degrees;
        Quadrants expected;
    } cases[] = {
        {"plain", {0, 0, 1, 1}, {}, 0, {R, G, B}},
        {"other winding", {0, 0, 1, 1}, {0, 1, 2, 2, 3, 0}, 0, {R, G, B}},
        {"shared diagonal 1-3", {0, 0, 1, 1}, {0, 1, 3, 1, 2, 3}, 0, {R, G, B}},
        {"mirrored", {1, 0, -1, 1}, {}, 0, {G, R, W}},
        {"upside down", {0, 1, 1, -1}, {}, 0, {B, W, R}},
        {"quarter turn", {0, 0, 1, 1}, {}, 90, {G, W, R}},
    };
    for (const Case& c : cases) {
        Mesh m;
        // Centred on the origin so that the turn happens in place; the move by 100 then puts the
        // quad at 0 to 200.
        m.AddQuad({-100, -100, 200, 200}, c.uv, Color::White());
        // The vertices stay the same, so the picture must not depend on how the two triangles are
        // cut or wound.
        if (!c.indices.empty()) m.indices = c.indices;
        DrawList list;
        list.Add(m, Matrix2D::Trs({100, 100}, c.degrees, {1, 1}), 1280, tex.get(), nullptr);
        r->Begin(Color::Black());
        r->Draw(list);
        r->Present();
        test::Frame f = Read(*r);
        EXPECT_EQ(f.At(50, 1280 - 150), c.expected.topLeft) << c.name;
        EXPECT_EQ(f.At(150, 1280 - 150), c.expected.topRight) << c.name;
        EXPECT_EQ(f.At(50, 1280 - 50), c.expected.bottomLeft) << c.name;
    }
}

TEST(Renderer, VertexColoursBlendAcrossAQuad) {
    auto r = test::Offscreen();
    Mesh m;
    Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    m.AddQuad(
        {{{0, 0}, red, {}}, {{0, 100}, red, {}}, {{200, 100}, blue, {}}, {{200, 0}, blue, {}}});
    DrawList list;
    list.Add(m, {}, 1280, nullptr, nullptr, {1, 1, 1, 0.5f});
    r->Begin(Color::Black());
    r->Draw(list);
    r->Present();
    test::Frame f = Read(*r);
    // Pixel 5 has its centre at 5.5 of 200, so red is 1 - 0.0275 = 0.9725; at half alpha that is
    // 0.9725 x 127.5, about 124.
    uint32_t left = f.At(5, 1230), right = f.At(195, 1230);
    EXPECT_NEAR(int(left >> 24), 124, 8);  // red at half alpha over black
    EXPECT_LT(int(left >> 8 & 0xFF), 12);
    EXPECT_NEAR(int(right >> 8 & 0xFF), 124, 8);
    EXPECT_LT(int(right >> 24), 12);
}

TEST(Renderer, TexturesAndRenderersMayGoInEitherOrder) {
    auto tex = Texture::FromPixels(1, 1, {0xFF0000FF});
    auto early = Texture::FromPixels(1, 1, {0x00FF00FF});
    auto r = test::Offscreen();
    DrawList list;
    AddRect(list, {0, 0, 10, 10}, Color::White(), tex.get());
    AddRect(list, {20, 0, 10, 10}, Color::White(), early.get());
    r->Begin(Color::Black());
    r->Draw(list);
    // The list still holds a plain pointer to this texture, so it must not be drawn again from
    // here on.
    early.reset();  // its upload goes with it
    r.reset();
    // The renderer went first and must have cleared what it stored in the texture, so that the
    // texture's own end, later, finds nothing of it left to release.
    EXPECT_EQ(tex->backendHandle, nullptr);
    EXPECT_EQ(tex->backendOwner, nullptr);
}

TEST(Renderer, SavePngWritesTheFrame) {
    auto r = test::Offscreen();
    DrawList list;
    AddRect(list, {0, 1180, 100, 100}, Color{0, 1, 0, 1});
    r->Begin(Color::Black());
    r->Draw(list);
    r->Present();
    auto path = std::filesystem::temp_directory_path() / "render_test_save.png";
    ASSERT_TRUE(r->SavePng(path.string()));
    SDL_Surface* s = IMG_Load(path.string().c_str());
    ASSERT_NE(s, nullptr);
    // The loader picks its own pixel layout; converting gives packed values in the byte order the
    // expected colours use.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA8888, 0);
    EXPECT_EQ(rgba->w, 720);
    EXPECT_EQ(rgba->h, 1280);
    auto at = [&](int x, int y) {
        return static_cast<uint32_t*>(rgba->pixels)[size_t(y) * rgba->pitch / 4 + x];
    };
    EXPECT_EQ(at(50, 50), 0x00FF00FFu);
    EXPECT_EQ(at(150, 50), 0x000000FFu);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
    EXPECT_FALSE(r->SavePng("/nonexistent-dir/x.png"));
}

TEST(Renderer, WindowModeLetterboxesUnderTheDummyDriver) {
    auto r = Renderer::Create({.window = true, .windowWidth = 360, .windowHeight = 640});
    ASSERT_TRUE(r);
    DrawList list;
    AddRect(list, {0, 0, 720, 640}, Color{1, 0, 0, 1});  // lower half of the layout
    r->Begin(Color::Black());
    r->Draw(list);
    test::Frame f = Read(*r);  // before Present: the back buffer is still ours
    ASSERT_EQ(f.width, 360);
    ASSERT_EQ(f.height, 640);
    // The window is the 720x1280 layout at half size, so the lower half fills rows 320 to 640.
    EXPECT_EQ(f.At(180, 500), kRed);
    EXPECT_EQ(f.At(180, 100), 0x000000FFu);
    r->Present();
}

// In software a window frame redrawn only where it changed shows what a whole redraw shows:
// the changed part scaled into the window lines up with the rest.
TEST(Renderer, PartlyRedrawnWindowShowsWhatAWholeRedrawShows) {
    // 405x720 is the layout at 9/16, so the edges of the changed part fall between window pixels:
    // 101 x 9/16 = 56.8.
    auto r = Renderer::Create({.window = true, .windowWidth = 405, .windowHeight = 720});
    ASSERT_TRUE(r);
    // A partial redraw relies on the earlier frame still being there.
    ASSERT_TRUE(r->KeepsPicture());
    std::vector<uint32_t> px(64 * 64);
    // A gradient makes neighbouring pixels differ, so a part drawn slightly out of place shows.
    for (int p = 0; p < 64 * 64; ++p)
        px[size_t(p)] = Color{(p % 64) / 63.f, (p / 64) / 63.f, 0.5f, 1}.ToRgba8();
    auto picture = Texture::FromPixels(64, 64, std::move(px));
    DrawList before, after;
    AddRect(before, {0, 0, 720, 1280}, Color::White(), picture.get());
    AddRect(after, {0, 0, 720, 1280}, Color::White(), picture.get());
    AddRect(after, {101, 203, 57, 45}, Color{0, 1, 0, 0.5f});
    r->Begin(Color::Black());
    r->Draw(before);
    r->Present();
    // Covers the green rect with a margin: canvas y 203 to 248 is rows 1032 to 1077, inside 1031
    // to 1079, and x 101 to 158 lies inside 100 to 160.
    Rect area{100, 1280 - 249, 60, 48};  // screen space, y down
    r->SetDrawArea(&area);
    r->Begin(Color::Black());
    r->Draw(after);
    r->Present();
    r->SetDrawArea(nullptr);

    SDL_Window* window = nullptr;
    // The test holds no handle to the window, so ids are tried in turn; an id with no window gives
    // null.
    for (Uint32 id = 1; id < 64 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    SDL_Surface* shown =
        SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(window), SDL_PIXELFORMAT_RGBA8888, 0);
    ASSERT_NE(shown, nullptr);
    test::Frame whole = Read(*r);  // the whole frame scaled into the window
    ASSERT_EQ(whole.width, shown->w);
    ASSERT_EQ(whole.height, shown->h);
    int worst = 0;
    for (int y = 0; y < shown->h; ++y)
        for (int x = 0; x < shown->w; ++x) {
            uint32_t a = static_cast<uint32_t*>(shown->pixels)[size_t(y) * shown->pitch / 4 + x];
            uint32_t b = whole.At(x, y);
            // Compares blue, green and red and skips alpha in the lowest byte.
            for (int k = 8; k < 32; k += 8)
                worst = std::max(worst, std::abs(int(a >> k & 255) - int(b >> k & 255)));
        }
    SDL_FreeSurface(shown);
    EXPECT_LE(worst, 2);
    EXPECT_NE(whole.At(130 * 405 / 720, 225 * 720 / 1280), whole.At(10, 10));  // the change shows
}

}  // namespace
}  // namespace engine
