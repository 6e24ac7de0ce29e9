/*
 * Compares the software drawing path with SDL's own output, pixel for pixel. The stretch test runs
 * both scalers over the same random source and accepts no difference at all. The quad test sends
 * one DrawList through two renderers that differ only in their reference flag, reads both pictures
 * back and allows each channel a difference of two.
 */
#include "engine/render/SoftwareBlitter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The fast path's own linear stretch gives SDL's pixels exactly: shrinking, growing, one
// pixel wide or high, and sizes one pixel apart.
TEST(SoftwareBlitter, StretchLinearGivesSdlsPixelsExactly) {
    // The seed differs on every run and is printed, so a failing picture can be made again by
    // putting the printed number here.
    const unsigned seed = std::random_device{}();
    std::printf("seed %u\n", seed);
    std::mt19937 rng(seed);
    struct Case {
        int sw, sh, dw, dh;
    };
    const Case cases[] = {
        {100, 80, 37, 51}, {37, 51, 100, 80},  {2, 2, 9, 9},     {1, 1, 5, 7}, {1, 7, 4, 3},
        {7, 1, 3, 4},      {640, 90, 355, 50}, {64, 64, 64, 65}, {5, 3, 2, 1}, {301, 20, 300, 21}};
    // One scratch row serves all the cases, so StretchLinear also gets it as left by a stretch of
    // another width.
    std::vector<uint16_t> row;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " to " << c.dw << "x" << c.dh);
        std::vector<uint32_t> src(size_t(c.sw) * c.sh), sdl(size_t(c.dw) * c.dh), ours(sdl.size());
        // Random values fill all four channels, alpha included, so a mistake in any one of them
        // shows.
        for (uint32_t& p : src) p = uint32_t(rng());
        // SDL only borrows the pixels of these surfaces. Freeing the surfaces leaves the vectors
        // intact, which is why sdl can still be compared afterwards.
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), c.sw, c.sh, 32, c.sw * 4,
                                                               SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(sdl.data(), c.dw, c.dh, 32, c.dw * 4,
                                                             SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(from && to);
        ASSERT_EQ(SDL_SoftStretchLinear(from, nullptr, to, nullptr), 0) << SDL_GetError();
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
        // The source stride is counted in pixels here, while SDL's pitch above is in bytes (c.sw *
        // 4).
        SoftwareBlitter::StretchLinear(src.data(), c.sw, c.sh, size_t(c.sw), ours.data(), c.dw,
                                       c.dh, row);
        size_t differ = 0;
        for (size_t i = 0; i < sdl.size(); ++i) differ += sdl[i] != ours[i];
        EXPECT_EQ(differ, 0u);
    }
}

// A turning textured quad (a disc, a wheel), tinted or not, drawn by the fast path gives the
// pixels SDL's own software triangles give.
TEST(SoftwareBlitter, TurnedQuadsDrawAsSdlsTrianglesDo) {
    const int w = 64, h = 48;
    // Red grows with x and blue-side bits stay simple, so a wrong texel shows by its colour. The
    // eight left columns have alpha 0x80, and since u starts at 0.1 * 64 = 6.4, a strip of them is
    // drawn and blending is tested too.
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[size_t(y) * w + x] = uint32_t(x * 4) << 24 | uint32_t(y * 5) << 16 |
                                    ((x ^ y) & 1 ? 0xFF00u : 0u) | (x < 8 ? 0x80u : 0xFFu);
    auto texture = Texture::FromPixels(w, h, px);
    struct Case {
        float angle, cx, cy, r;
        Color tint;
    };
    // The third quad reaches past two edges of the 200x200 picture: turned by -0.8 its half extent
    // is about 74, so x starts near 40 - 74 = -34. That covers clipping as well as tint.
    const Case cases[] = {{0.37f, 100.3f, 90.7f, 50, {1, 1, 1, 1}},
                          {2.1f, 99.5f, 100.5f, 70, {1, 1, 1, 1}},
                          {-0.8f, 40, 160, 60, {1, 0.5f, 0.25f, 0.6f}},
                          {3.14159f, 150.2f, 30.9f, 33, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        DrawList list;
        const float corner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // Part of the texture, as a sprite in a sheet.
        const float uv[4][2] = {{0.1f, 0.2f}, {0.9f, 0.2f}, {0.9f, 0.95f}, {0.1f, 0.95f}};
        for (int k = 0; k < 4; ++k) {
            // The quad is a 4:3 rectangle, as the texture is, and is turned about its centre.
            float x = corner[k][0] * c.r, y = corner[k][1] * c.r * 0.75f;
            UIVertex v;
            v.position = {c.cx + x * std::cos(c.angle) - y * std::sin(c.angle),
                          c.cy + x * std::sin(c.angle) + y * std::cos(c.angle)};
            v.uv = {uv[k][0], uv[k][1]};
            v.color = c.tint;
            list.vertices.push_back(v);
        }
        list.indices = {0, 1, 2, 0, 2, 3};
        DrawBatch batch;
        batch.texture = texture.get();
        batch.indexCount = 6;
        list.batches.push_back(batch);
        std::vector<uint32_t> pictures[2];
        // Index 0 holds the fast path's picture and index 1 the reference picture.
        for (int reference = 0; reference < 2; ++reference) {
            auto renderer = Renderer::Create(
                {.logicalWidth = 200, .logicalHeight = 200, .reference = reference == 1});
            ASSERT_NE(renderer, nullptr);
            renderer->Begin({0.1f, 0.2f, 0.3f, 1});
            renderer->Draw(list);
            renderer->Present();
            int pw = 0, ph = 0;
            ASSERT_TRUE(renderer->ReadPixels(pictures[reference], pw, ph));
        }
        // Same texels at the same pixels (the checker pattern shows a texel off by one);
        // blending may round a translucent or tinted pixel one step apart.
        size_t differ = 0, drawn = 0;
        // Pixel 0 lies outside all four quads, so it stands for the background when counting what
        // was drawn.
        for (size_t i = 0; i < pictures[0].size(); ++i) {
            int worst = 0;
            for (int k = 0; k < 32; k += 8)
                worst = std::max(worst, std::abs(int(pictures[0][i] >> k & 255) -
                                                 int(pictures[1][i] >> k & 255)));
            differ += worst > 2;
            drawn += pictures[1][i] != pictures[1][0];
        }
        // Guards against two equally empty pictures passing. The smallest quad covers about 66 *
        // 49.5 = 3267 pixels, well above the bound.
        EXPECT_GT(drawn, 1000u);
        EXPECT_EQ(differ, 0u);
    }
}

}  // namespace
}  // namespace engine
