// Frame cost of the renderer against plain SDL calls on the same screen, and the heap
// allocations of a steady frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>

#include "CountingAllocator.h"
#include "engine/core/Format.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"

namespace {

using namespace engine;

// A screen of 20 windows x 30 controls built from real UI components: rounded panels,
// buttons with labels, pictures and texts, each window clipped by a mask.
struct Scene {
    std::unique_ptr<Runtime> runtime;
    std::shared_ptr<Texture> picture;
    // The frame captured at the end of the constructor, which BM_Renderer and BM_PlainSdl both
    // draw. Its batches refer to textures by plain pointer, so it must not be read once the
    // runtime and the picture are gone.
    DrawList list;
    int controls = 0;

    Scene() {
        runtime = std::make_unique<Runtime>(RuntimeOptions{.headless = true,
                                                           .manualClock = true,
                                                           .dataDir = "/tmp/songquiz-bench",
                                                           .overlayDir = {},
                                                           .assetsDir = {}});
        std::vector<uint32_t> px(64 * 64);
        // Red grows with the column and green with the row: pixel 130 is column 2, row 2, so both
        // are 2/63.
        for (int p = 0; p < 64 * 64; ++p)
            px[size_t(p)] = Color{(p % 64) / 63.f, (p / 64) / 63.f, 0.5f, 1}.ToRgba8();
        picture = Texture::FromPixels(64, 64, std::move(px));

        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        const float winW = 180, winH = 256;
        for (int w = 0; w < 20; ++w) {
            GameObject* win = GameObject::Create(Str("Window", w), canvas);
            auto& wt = win->transform();
            wt.anchorMin = wt.anchorMax = {0, 1};
            wt.pivot = {0, 1};
            wt.sizeDelta = {winW, winH};
            // Four columns of 180 and five rows of 256 cover exactly 720x1280. Window 6 is column
            // 2, row 1, at (360, -256); y is negative because the anchor is the parent's top edge
            // and y points up.
            wt.anchoredPosition = {(w % 4) * winW, -(w / 4) * winH};
            auto* bg = win->AddComponent<Image>();
            bg->sprite = "shape:roundrect?r=12";
            bg->type = Image::Type::Sliced;
            bg->color = {0.9f, 0.9f, 0.95f, 1};
            win->AddComponent<RectMask2D>();
            for (int c = 0; c < 30; ++c) {
                GameObject* ctl = GameObject::Create(Str("Control", c), win);
                auto& t = ctl->transform();
                t.anchorMin = t.anchorMax = {0, 1};
                t.pivot = {0, 1};
                t.sizeDelta = {32, 38};
                // Five columns by six rows, kept inside the window so the mask cuts nothing off.
                // The last control, 29, is column 4, row 5: it starts at (142, 211) and ends at
                // (174, 249) in a 180x256 window.
                t.anchoredPosition = {6 + (c % 5) * 34.f, -(6 + (c / 5) * 41.f)};
                // Ten controls of each kind per window, so 200 of each on the screen.
                switch (c % 3) {
                    case 0: {
                        auto* img = ctl->AddComponent<Image>();
                        img->sprite = "shape:roundrect?r=8";
                        img->type = Image::Type::Sliced;
                        img->color = {0.2f, 0.6f, 1, 0.9f};
                        ctl->AddComponent<Button>();
                        break;
                    }
                    case 1:
                        ctl->AddComponent<Image>()->SetTexture(picture);
                        break;
                    default: {
                        auto* text = ctl->AddComponent<Text>();
                        // The text controls are 2, 5, 8 up to 29, whose last digits are all
                        // different: ten distinct labels per window, the same ten in every window.
                        text->text = Str("歌", c % 10);
                        text->fontSize = 16;
                        text->color = Color::Black();
                        text->alignment = TextAnchor::MiddleCenter;
                    }
                }
                ++controls;
            }
        }
        // The list is captured only after a few steps, since layout runs inside Step and the list
        // needs the controls' final places.
        for (int i = 0; i < 3; ++i) runtime->Step(1.f / 60);
        runtime->ui().BuildDrawList(list);
    }
};

// Built on the first call and then shared by the benchmarks, each of which calls it before its
// timed loop, so the setup is not measured. Whatever a benchmark changes in the runtime is still
// there for the next one.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

// Update and layout of the whole screen, headless (no rendering).
void BM_UpdateAndLayout(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) scene.runtime->Step(1.f / 60);
    state.counters["controls"] = scene.controls;
}
BENCHMARK(BM_UpdateAndLayout)->Unit(benchmark::kMicrosecond);

// Walking the canvases into the frame's draw list.
void BM_BuildDrawList(benchmark::State& state) {
    // The walk fills a list of its own, leaving scene.list as captured for the drawing benchmarks.
    Scene& scene = TheScene();
    DrawList list;
    for (auto _ : state) scene.runtime->ui().BuildDrawList(list);
    state.counters["batches"] = double(list.batches.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// Draws the captured list only, with no update or layout in the time. RatioReporter finds this
// result by the name BM_Renderer, so renaming the function drops the ratio line.
void BM_Renderer(benchmark::State& state) {
    Scene& scene = TheScene();
    auto renderer = Renderer::Create({});
    for (auto _ : state) {
        renderer->Begin(Color::White());
        renderer->Draw(scene.list);
        renderer->Present();
    }
    // A quad is two triangles, six indices: 600 indices count as 100 quads.
    state.counters["quads"] = double(scene.list.indices.size() / 6);
    state.counters["batches"] = double(scene.list.batches.size());
}
BENCHMARK(BM_Renderer)->Unit(benchmark::kMicrosecond);

// The same quads issued one by one with plain SDL calls on the same kind of target.
void BM_PlainSdl(benchmark::State& state) {
    Scene& scene = TheScene();
    // The renderer draws into this surface in memory, without a window, so the surface has to
    // outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    std::unordered_map<Texture*, SDL_Texture*> uploads;
    struct Quad {
        SDL_Texture* texture;
        SDL_FRect dst;
        SDL_Rect src;
        SDL_Color color;
        SDL_Rect clip;
        bool clipped;
    };
    std::vector<Quad> quads;
    const DrawList& list = scene.list;
    for (const DrawBatch& b : list.batches) {
        SDL_Texture* tex = nullptr;
        if (b.texture) {
            // Batches may share a texture. The emplace succeeds only the first time a pointer is
            // met, so each texture is converted and uploaded once.
            auto [it, fresh] = uploads.emplace(b.texture, nullptr);
            if (fresh) {
                Texture& t = *b.texture;
                std::vector<uint32_t> px(t.pixels().size());
                // The source packs red into the high byte of each 32-bit value, while RGBA32 means
                // the bytes R, G, B, A in memory order. On a little-endian machine 0xFF000080 is
                // stored as 80 00 00 FF and becomes FF 00 00 80.
                SDL_ConvertPixels(t.width(), t.height(), SDL_PIXELFORMAT_RGBA8888,
                                  t.pixels().data(), t.width() * 4, SDL_PIXELFORMAT_RGBA32,
                                  px.data(), t.width() * 4);
                it->second = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               t.width(), t.height());
                SDL_UpdateTexture(it->second, nullptr, px.data(), t.width() * 4);
                SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(it->second, SDL_ScaleModeLinear);
            }
            tex = it->second;
        }
        // Relies on every quad being six consecutive indices in the same corner order. Only two
        // opposite corners are read, which describes an upright rectangle of a single colour, the
        // top-left vertex's.
        for (uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; i += 6) {
            const UIVertex& lo = list.vertices[list.indices[i + 1]];  // top-left
            const UIVertex& hi = list.vertices[list.indices[i + 5]];  // bottom-right
            Quad q{
                tex,
                {lo.position.x, lo.position.y, hi.position.x - lo.position.x, hi.position.y - lo.position.y},
                {},
                {},
                {},
                b.clipped};
            if (b.texture)
                q.src = {int(lo.uv.x * b.texture->width() + 0.5f),
                         int(lo.uv.y * b.texture->height() + 0.5f),
                         int((hi.uv.x - lo.uv.x) * b.texture->width() + 0.5f),
                         int((hi.uv.y - lo.uv.y) * b.texture->height() + 0.5f)};
            // Channels are scaled to bytes and truncated, so 0.5 becomes 127.
            q.color = {uint8_t(lo.color.r * 255), uint8_t(lo.color.g * 255),
                       uint8_t(lo.color.b * 255), uint8_t(lo.color.a * 255)};
            q.clip = {int(b.clip.x), int(b.clip.y), int(b.clip.width), int(b.clip.height)};
            quads.push_back(q);
        }
    }
    // Uploads and quads are ready by now, so the timed part holds SDL calls and the walk over the
    // quads.
    for (auto _ : state) {
        // The previous pass leaves its last clip, and perhaps a fill's colour, on the renderer, so
        // both are set again before clearing.
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        for (const Quad& q : quads) {
            SDL_RenderSetClipRect(r, q.clipped ? &q.clip : nullptr);
            if (q.texture) {
                // Tint and alpha belong to the texture, not to the copy, so they are set for every
                // quad; otherwise a quad would inherit the tint of the last one using that
                // texture.
                SDL_SetTextureColorMod(q.texture, q.color.r, q.color.g, q.color.b);
                SDL_SetTextureAlphaMod(q.texture, q.color.a);
                SDL_RenderCopyF(r, q.texture, &q.src, &q.dst);
            } else {
                SDL_SetRenderDrawColor(r, q.color.r, q.color.g, q.color.b, q.color.a);
                SDL_RenderFillRectF(r, &q.dst);
            }
        }
        // SDL may queue draws until the present, so it has to be inside the timed loop.
        SDL_RenderPresent(r);
    }
    state.counters["quads"] = double(quads.size());
    // Textures go before the renderer that owns them, and the renderer before the surface it draws
    // into.
    for (auto& [_, t] : uploads) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_PlainSdl)->Unit(benchmark::kMicrosecond);

// A whole frame (update, layout, drawing with the software renderer) of a static screen.
void BM_StaticFrameAllocations(benchmark::State& state) {
    Scene& scene = TheScene();
    auto renderer = Renderer::Create({});
    // With a renderer attached, Step draws as well as updating and laying out.
    scene.runtime->ui().SetRenderer(renderer.get());
    scene.runtime->Step(1.f / 60);  // fills caches and uploads
    long before = AllocationCount();
    for (auto _ : state) scene.runtime->Step(1.f / 60);
    // kAvgIterations divides the total by the iteration count: 300 allocations over 100 iterations
    // show as 3.
    state.counters["allocs/frame"] =
        benchmark::Counter(double(AllocationCount() - before), benchmark::Counter::kAvgIterations);
    // The runtime is shared and outlives the local renderer, so it is detached before that is
    // destroyed; BM_UpdateAndLayout also counts on none being attached.
    scene.runtime->ui().SetRenderer(nullptr);
}
BENCHMARK(BM_StaticFrameAllocations)->Unit(benchmark::kMicrosecond);

// Prints our frame time against the plain SDL baseline once both have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Called as results come in, so the times are only collected here. A later run with the same
    // name replaces the earlier time.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto ours = times_.find("BM_Renderer"), plain = times_.find("BM_PlainSdl");
        // A filter can leave either benchmark out, and then no ratio is printed. Both report in
        // microseconds, so the units cancel: 400 against 500 gives 0.800.
        if (ours != times_.end() && plain != times_.end())
            std::printf("renderer / plain SDL frame time: %.3f (goal <= 1.0)\n",
                        ours->second / plain->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // Reads the benchmark flags, such as the filter, so it comes before the run. The main is
    // written out to pass in the custom reporter.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
