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

namespace {

using namespace engine;

// A screen of 20 windows x 30 controls: rounded panels, pictures and labels, each window
// clipped to itself, as the UI would emit it.
struct Scene {
    std::shared_ptr<Sprite> panel = Sprite::Load("shape:roundrect?r=12");
    std::shared_ptr<Sprite> button = Sprite::Load("shape:roundrect?r=8");
    std::vector<std::shared_ptr<Texture>> pictures;
    std::vector<TextLayoutResult> labels;
    DrawList list;
    int quads = 0;

    Scene() {
        for (int i = 0; i < 4; ++i) {
            std::vector<uint32_t> px(64 * 64);
            for (int p = 0; p < 64 * 64; ++p)
                px[size_t(p)] = Color{(p % 64) / 63.f, (p / 64) / 63.f, i / 3.f, 1}.ToRgba8();
            pictures.push_back(Texture::FromPixels(64, 64, std::move(px)));
        }
        TextStyle style;
        style.fontSize = 16;
        style.color = Color::Black();
        style.alignment = TextAnchor::MiddleCenter;
        Mesh mesh;
        const float winW = 180, winH = 256;
        for (int w = 0; w < 20; ++w) {
            float wx = (w % 4) * winW, wy = (w / 4) * winH;
            Rect clip{wx, 1280 - (wy + winH), winW, winH};
            mesh.Clear();
            mesh.AddQuad({0, 0, winW, winH}, {0, 0, 1, 1}, Color{0.9f, 0.9f, 0.95f, 1});
            Add(mesh, {wx, wy}, panel->texture.get(), &clip);
            for (int c = 0; c < 30; ++c) {
                float cx = 6 + (c % 5) * 34.f, cy = 6 + (c / 5) * 41.f;
                mesh.Clear();
                switch (c % 3) {
                    case 0:
                        mesh.AddQuad({0, 0, 32, 38}, {0, 0, 1, 1}, Color{0.2f, 0.6f, 1, 0.9f});
                        Add(mesh, {wx + cx, wy + cy}, button->texture.get(), &clip);
                        break;
                    case 1:
                        mesh.AddQuad({0, 0, 32, 38}, {0, 0, 1, 1}, Color::White());
                        Add(mesh, {wx + cx, wy + cy}, pictures[size_t(c % 4)].get(), &clip);
                        break;
                    default: {
                        TextLayoutResult& label = labels.emplace_back();
                        TextLayout::Build(Str("歌", c % 10), style, {0, 0, 32, 38}, label);
                        for (const TextQuad& q : label.quads) {
                            mesh.Clear();
                            mesh.AddQuad(q.rect, q.uv, q.color);
                            Add(mesh, {wx + cx, wy + cy}, q.texture, &clip);
                        }
                    }
                }
            }
        }
    }

    void Add(const Mesh& mesh, Vec2 at, Texture* texture, const Rect* clip) {
        list.Add(mesh, Matrix2D::Trs(at, 0, {1, 1}), 1280, texture, clip);
        quads += int(mesh.indices.size() / 6);
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_Renderer(benchmark::State& state) {
    Scene& scene = TheScene();
    auto renderer = Renderer::Create({});
    for (auto _ : state) {
        renderer->Begin(Color::White());
        renderer->Draw(scene.list);
        renderer->Present();
    }
    state.counters["quads"] = scene.quads;
    state.counters["batches"] = double(scene.list.batches.size());
}
BENCHMARK(BM_Renderer)->Unit(benchmark::kMicrosecond);

// The same quads issued one by one with plain SDL calls on the same kind of target.
void BM_PlainSdl(benchmark::State& state) {
    Scene& scene = TheScene();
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
            auto [it, fresh] = uploads.emplace(b.texture, nullptr);
            if (fresh) {
                Texture& t = *b.texture;
                std::vector<uint32_t> px(t.pixels().size());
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
            q.color = {uint8_t(lo.color.r * 255), uint8_t(lo.color.g * 255),
                       uint8_t(lo.color.b * 255), uint8_t(lo.color.a * 255)};
            q.clip = {int(b.clip.x), int(b.clip.y), int(b.clip.width), int(b.clip.height)};
            quads.push_back(q);
        }
    }
    for (auto _ : state) {
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        for (const Quad& q : quads) {
            SDL_RenderSetClipRect(r, q.clipped ? &q.clip : nullptr);
            if (q.texture) {
                SDL_SetTextureColorMod(q.texture, q.color.r, q.color.g, q.color.b);
                SDL_SetTextureAlphaMod(q.texture, q.color.a);
                SDL_RenderCopyF(r, q.texture, &q.src, &q.dst);
            } else {
                SDL_SetRenderDrawColor(r, q.color.r, q.color.g, q.color.b, q.color.a);
                SDL_RenderFillRectF(r, &q.dst);
            }
        }
        SDL_RenderPresent(r);
    }
    state.counters["quads"] = double(quads.size());
    for (auto& [_, t] : uploads) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_PlainSdl)->Unit(benchmark::kMicrosecond);

void BM_StaticFrameAllocations(benchmark::State& state) {
    Scene& scene = TheScene();
    auto renderer = Renderer::Create({});
    TextStyle style;
    TextLayoutResult label;
    auto frame = [&] {
        // A static screen: the label is laid out again from the raster cache, then drawn.
        TextLayout::Build("静态<color=red>画面</color>", style, {0, 0, 300, 50}, label);
        renderer->Begin(Color::White());
        renderer->Draw(scene.list);
        renderer->Present();
    };
    long cold = AllocationCount();
    TextLayout::Build("冷启动", style, {0, 0, 300, 50}, label);  // proves the counter counts
    cold = AllocationCount() - cold;
    frame();  // fills caches and uploads
    long before = AllocationCount();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(double(AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["allocs/new text"] = double(cold);
}
BENCHMARK(BM_StaticFrameAllocations)->Unit(benchmark::kMicrosecond);

// Prints our frame time against the plain SDL baseline once both have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto ours = times_.find("BM_Renderer"), plain = times_.find("BM_PlainSdl");
        if (ours != times_.end() && plain != times_.end())
            std::printf("renderer / plain SDL frame time: %.3f (goal <= 1.3)\n",
                        ours->second / plain->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
