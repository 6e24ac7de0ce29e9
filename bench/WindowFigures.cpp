// Figures of the game in a real window (run it under a display, e.g. scripts/window-figures.sh
// with Xvfb): wall time, process CPU and peak memory from exec to the first frame shown, with
// the renderer the game picks by itself; then the share of a core the game takes at 60 frames a
// second on the quiz screen settled, with the ad bubble flying, and on the main screen.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "FigureSupport.h"
#include "app/GameRun.h"
#include "engine/core/Log.h"
#include "game/ADBubbleManager.h"

namespace {
using namespace figures;

// Frames at 60 a second of real time for `seconds`; the share of one core they took.
double CoreShare(gametest::GameRun& game, double seconds,
                 const std::function<void()>& perFrame = {}) {
    const auto frame = std::chrono::microseconds(16667);
    const double cpu0 = CpuMs();
    const auto t0 = Clock::now();
    auto next = t0;
    while (Clock::now() - t0 < std::chrono::duration<double>(seconds)) {
        game.runtime->PollEvents();
        if (perFrame) perFrame();
        game.Frames(1);
        next += frame;
        std::this_thread::sleep_until(next);
    }
    const double wall = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    return (CpuMs() - cpu0) / wall;
}

int Child() {
    auto dir = std::filesystem::temp_directory_path() /
               ("songquiz-window-figures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    gametest::GameRun game;
    game.windowed = true;
    game.Open(dir.string());  // loads the first scene and shows two frames
    const double cpu = CpuMs(), peak = PeakMb();
    std::printf("@first %lld\n", static_cast<long long>(MonotonicNs()));
    std::printf("first frame shown: process CPU from exec %.1f ms, peak memory %.1f MB\n", cpu,
                peak);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    if (!game.EnterMainScene() ||
        !game.Until([] { return gametest::GameRun::Active("MainScene(Clone)/Quiz"); }, 10)) {
        std::fprintf(stderr, "the quiz screen never opened\n");
        return 1;
    }
    game.Seconds(2);
    std::printf("quiz screen, settled: %.1f %% of a core\n", 100 * CoreShare(game, 4));
    ADBubbleManager* bubbles = ADBubbleManager::Instance();
    if (bubbles) {
        bubbles->ShowBubble();
        std::printf("quiz screen, ad bubble flying: %.1f %% of a core\n",
                    100 * CoreShare(game, 4, [&] {
                        if (!bubbles->startMove) bubbles->ShowBubble();
                    }));
    }
    if (game.Tap("MainScene(Clone)/Quiz/Top/Back")) {
        game.Seconds(1);
        std::printf("main screen, settled: %.1f %% of a core\n", 100 * CoreShare(game, 4));
    }
    std::printf("peak memory: %.1f MB\n", PeakMb());
    game.Close();
    std::filesystem::remove_all(dir);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return Child();
    return RunChildTimedFromExec(argv[0], "@first", "first frame shown");
}
