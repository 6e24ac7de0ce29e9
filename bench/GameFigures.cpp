// Figures of the whole game, offline with the built-in configuration: time from process start
// to the first frame of the quiz screen (consent ticked, start tapped at once), peak memory,
// and the cost of one frame on the quiz screen with the software renderer.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/GameRun.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIService.h"

namespace {
using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
}  // namespace

int main() {
    const auto start = Clock::now();
    auto dir =
        std::filesystem::temp_directory_path() / ("songquiz-figures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    gametest::GameRun game;
    game.Open(dir.string());
    int frames = 0;
    auto step = [&] {
        game.Frames(1);
        ++frames;
    };
    step();
    if (!game.Tap("Home(Clone)/Consent/Toggle") || !game.Tap("Home(Clone)/Play")) return 1;
    while (!gametest::GameRun::Active("MainScene(Clone)/Quiz") && frames < 60 * 60) step();
    const auto quiz = Clock::now();
    if (frames >= 60 * 60) {
        std::fprintf(stderr, "the quiz screen never opened\n");
        return 1;
    }
    // Game time is stepped at 60 frames a second; a real run waits for those frames too.
    std::printf("first quiz frame: %d frames (%.0f ms at 60 fps), %.0f ms of CPU work from start\n",
                frames, frames * 1000.0 / 60, Ms(quiz - start));

    auto renderer = engine::Renderer::Create({});
    game.runtime->ui().SetRenderer(renderer.get());
    game.Frames(30);
    const int measured = 300;
    auto t0 = Clock::now();
    for (int i = 0; i < measured; ++i) {
        game.runtime->ui().RequestRedraw();  // as if every frame changed the picture
        game.Frames(1);
    }
    std::printf("quiz screen frame, redrawn (update, layout, software rendering): %.2f ms\n",
                Ms(Clock::now() - t0) / measured);
    t0 = Clock::now();
    game.Frames(measured);
    std::printf("quiz screen frame, as played (unchanged frames are not redrawn): %.2f ms\n",
                Ms(Clock::now() - t0) / measured);
    game.runtime->ui().SetRenderer(nullptr);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    game.Close();
    std::filesystem::remove_all(dir);
    return 0;
}
