// The quiz screen with its scene effects running: the spectrum bars following the clip and the
// winners' marquee cycling its lines. Every frame is updated, laid out and drawn by the
// software renderer at 720x1280; the figures are the frame times (median, p99, worst) and the
// heap allocations made per frame.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "CountingAllocator.h"
#include "app/GameRun.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIService.h"
#include "game/effects/BarVisulization.h"
#include "game/effects/PaoMaDengManager.h"

namespace {
using Clock = std::chrono::steady_clock;
}  // namespace

int main() {
    auto dir = std::filesystem::temp_directory_path() /
               ("songquiz-effects-figures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    gametest::GameRun game;
    game.Open(dir.string());
    if (!game.EnterMainScene() ||
        !game.Until([] { return gametest::GameRun::Active("MainScene(Clone)/Quiz"); }, 60)) {
        std::fprintf(stderr, "the quiz screen never opened\n");
        return 1;
    }
    game.Seconds(2);  // the clip starts after the tone arm's swing
    PaoMaDengManager* marquee = PaoMaDengManager::Instance();
    BarVisulization* bars = BarVisulization::Instance();
    if (!marquee || !bars) {
        std::fprintf(stderr, "no marquee or no spectrum bars\n");
        return 1;
    }
    marquee->StartShowTips();
    auto renderer = engine::Renderer::Create({});
    game.runtime->ui().SetRenderer(renderer.get());
    game.Frames(120);  // caches warm, first lines laid out

    const int measured = 1800;  // 30 s of game time: seven or so marquee lines
    std::vector<double> ms;
    ms.reserve(measured);
    long allocatingFrames = 0, allocations = 0;
    for (int i = 0; i < measured; ++i) {
        if (!marquee->isShowPaMaDeng) marquee->StartShowTips();
        game.runtime->ui().RequestRedraw();
        const long before = AllocationCount();
        const auto t0 = Clock::now();
        game.Frames(1);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        const long made = AllocationCount() - before;
        allocations += made;
        if (made > 0) ++allocatingFrames;
    }
    std::vector<double> played;  // as played: frames that show no change are not redrawn
    played.reserve(measured);
    for (int i = 0; i < measured; ++i) {
        if (!marquee->isShowPaMaDeng) marquee->StartShowTips();
        const auto t0 = Clock::now();
        game.Frames(1);
        played.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    game.runtime->ui().SetRenderer(nullptr);
    auto report = [](const char* what, std::vector<double> sorted) {
        std::sort(sorted.begin(), sorted.end());
        auto at = [&](double q) { return sorted[size_t(q * (sorted.size() - 1))]; };
        std::printf("  %s: median %.2f ms, p99 %.2f ms, worst %.2f ms\n", what, at(0.5), at(0.99),
                    sorted.back());
    };
    std::printf("quiz screen with spectrum bars and marquee, %d frames at 720x1280, software:\n",
                measured);
    report("every frame redrawn", ms);
    report("as played", played);
    std::printf("  heap allocations (redrawn run): %ld in %ld of %d frames (%.2f per frame)\n",
                allocations, allocatingFrames, measured, double(allocations) / measured);
    game.Close();
    std::filesystem::remove_all(dir);
    return 0;
}
