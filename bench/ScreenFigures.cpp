// Frame cost of every screen at 720x1280 with the software renderer, each frame drawn as if it
// had changed: the main screen, the quiz screen with its countdown, and every registered
// window from its entry animation to a second after it (found through the window registry, so
// windows added later are measured too). Prints p50/p99 per screen, the worst, and the heap
// allocations made while the renderer draws.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "FigureSupport.h"
#include "app/GameRun.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIService.h"
#include "framework/ui/GameUIManager.h"

namespace {
using namespace figures;
using vumo::uiframework::GameUIManager;

struct Figures {
    std::string name;
    double p50 = 0, p99 = 0;
    double drawAllocs = 0;  // heap allocations per frame inside the renderer
};

// Draws through `inner`, counting the allocations it makes.
class CountingRenderer final : public engine::Renderer {
public:
    explicit CountingRenderer(engine::Renderer& inner) : inner_(inner) {}
    void Begin(engine::Color c) override { inner_.Begin(c); }
    void Draw(const engine::DrawList& list) override {
        long before = AllocationCount();
        inner_.Draw(list);
        allocs += AllocationCount() - before;
    }
    void Present() override { inner_.Present(); }
    bool SavePng(const std::string& p) override { return inner_.SavePng(p); }
    bool ReadPixels(std::vector<uint32_t>& px, int& w, int& h) override {
        return inner_.ReadPixels(px, w, h);
    }
    int logicalWidth() const override { return inner_.logicalWidth(); }
    int logicalHeight() const override { return inner_.logicalHeight(); }
    long allocs = 0;

private:
    engine::Renderer& inner_;
};

// `frames` frames, each redrawn whole; the first `warm` are drawn but not counted (uploads).
Figures Measure(gametest::GameRun& game, CountingRenderer& renderer, std::string name, int frames,
                int warm = 2) {
    std::vector<double> ms;
    for (int i = 0; i < warm; ++i) {
        game.runtime->ui().RequestRedraw();
        game.Frames(1);
    }
    renderer.allocs = 0;
    for (int i = 0; i < frames; ++i) {
        game.runtime->ui().RequestRedraw();
        auto t0 = Clock::now();
        game.Frames(1);
        ms.push_back(Ms(Clock::now() - t0));
    }
    std::sort(ms.begin(), ms.end());
    Figures f{std::move(name), ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)],
              0};
    f.drawAllocs = double(renderer.allocs) / frames;
    return f;
}
}  // namespace

// An optional argument measures only the windows whose names contain it.
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    auto dir = std::filesystem::temp_directory_path() /
               ("songquiz-screen-figures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The built-in settings with the rivals on, so an answer starts the quiz's countdown.
    const std::string settings = "Configs/GameConfig/GameConfig.json";
    std::ifstream in(std::string(SONGQUIZ_SOURCE_DIR) + "/assets/Resources/" + settings);
    std::stringstream text;
    text << in.rdbuf();
    std::string config = text.str();
    for (const std::string key : {"\"isOpenAI\": false", "\"isOpenNewAI\": false"})
        if (auto at = config.find(key); at != std::string::npos)
            config.replace(at, key.size(), key.substr(0, key.size() - 5) + "true");
    std::filesystem::create_directories((dir / "overlay" / settings).parent_path());
    std::ofstream(dir / "overlay" / settings) << config;

    gametest::GameRun game;
    game.Open((dir / "data").string(), (dir / "overlay").string());
    if (!game.EnterMainScene()) return 1;
    if (!game.Until([] { return gametest::GameRun::Active("MainScene(Clone)/Quiz"); }, 10)) {
        std::fprintf(stderr, "the quiz screen never opened\n");
        return 1;
    }
    auto offscreen = engine::Renderer::Create({});
    CountingRenderer renderer(*offscreen);
    game.runtime->ui().SetRenderer(&renderer);

    std::vector<Figures> all;
    all.push_back(Measure(game, renderer, "quiz screen (clip playing)", 300));
    if (!game.Tap("MainScene(Clone)/Quiz/Top/Back")) return 1;
    game.Seconds(0.5f);
    all.push_back(Measure(game, renderer, "main screen", 300));

    // Quiet windows that fail to open for want of server data are listed, not measured.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    GameUIManager* manager = GameUIManager::GetInstance();
    std::vector<std::string> failed;
    for (const auto& w : GameUIManager::RegisteredWindows()) {
        if (w.name.find(only) == std::string::npos) continue;
        if (!manager->OpenUI(w.name)) {
            failed.push_back(w.name);
            continue;
        }
        // From the open through the entry animation to a second after it.
        all.push_back(Measure(game, renderer, w.name, 90, 0));
        manager->CloseUI(w.name);
        game.Seconds(0.5f);
    }
    // Back to the quiz; an answer starts the rivals' countdown, then the level's result.
    if (game.Tap("MainScene(Clone)/Home/StartBtn") &&
        game.Until([] { return gametest::GameRun::Active("MainScene(Clone)/Quiz"); }, 5)) {
        game.Seconds(1);
        if (game.Tap("MainScene(Clone)/Quiz/Answers/Answer0/Button"))
            all.push_back(Measure(game, renderer, "quiz screen (rivals' countdown)", 180, 0));
    }
    game.runtime->ui().SetRenderer(nullptr);

    std::printf("%-44s %9s %9s %14s\n", "screen (720x1280, software, every frame redrawn)",
                "p50 ms", "p99 ms", "draw allocs/fr");
    const Figures* worst = &all.front();
    double worstAllocs = 0;
    for (const Figures& f : all) {
        std::printf("%-44s %9.2f %9.2f %14.2f\n", f.name.c_str(), f.p50, f.p99, f.drawAllocs);
        if (f.p99 > worst->p99) worst = &f;
        worstAllocs = std::max(worstAllocs, f.drawAllocs);
    }
    std::printf("worst p99: %.2f ms (%s), goal <= 8 ms; most draw allocations a frame: %.2f\n",
                worst->p99, worst->name.c_str(), worstAllocs);
    for (const std::string& name : failed) std::printf("did not open: %s\n", name.c_str());
    game.Close();
    std::filesystem::remove_all(dir);
    return 0;
}
