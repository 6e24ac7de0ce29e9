// Figures of the whole game, offline with the built-in configuration, every frame drawn with
// the software renderer at 720x1280: process CPU and wall time from exec to the first frame of
// the quiz screen (consent ticked, start tapped at once), the cost of one quiz frame, and peak
// memory after every registered window has been opened once.
//
// The figures from exec need a fresh process: the benchmark runs itself again as a child,
// timing the exec from outside; the child's CPU (getrusage) includes loading and linking.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "FigureSupport.h"
#include "app/GameRun.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIService.h"
#include "framework/ui/GameUIManager.h"

namespace {
using namespace figures;

// `toQuiz`: stop at the first quiz frame (for profiling the start).
int Child(bool toQuiz) {
    auto dir =
        std::filesystem::temp_directory_path() / ("songquiz-figures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    gametest::GameRun game;
    game.Open(dir.string());
    auto renderer = engine::Renderer::Create({});
    game.runtime->ui().SetRenderer(renderer.get());
    int frames = 0;
    auto step = [&] {
        game.Frames(1);
        ++frames;
    };
    step();
    if (!game.Tap("Home(Clone)/Consent/Toggle") || !game.Tap("Home(Clone)/Play")) return 1;
    while (!gametest::GameRun::Active("MainScene(Clone)/Quiz") && frames < 60 * 60) step();
    if (frames >= 60 * 60) {
        std::fprintf(stderr, "the quiz screen never opened\n");
        return 1;
    }
    const double cpu = CpuMs();
    if (std::getenv("FIG_STATUS")) {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        std::printf("  at quiz %.1f\n", u.ru_maxrss / 1024.0);
    }
    const int64_t at = MonotonicNs();
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    std::printf("@quiz %lld\n", static_cast<long long>(at));
    std::printf(
        "first quiz frame: %d frames drawn (%.0f ms of game time at 60 fps), process CPU from "
        "exec %.1f ms (goal <= 50)\n",
        frames, frames * 1000.0 / 60, cpu);
    if (toQuiz) return 0;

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

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory on the quiz screen: %.1f MB\n", usage.ru_maxrss / 1024.0);
    using vumo::uiframework::GameUIManager;
    GameUIManager* manager = GameUIManager::GetInstance();
    int opened = 0;
    for (const auto& w : GameUIManager::RegisteredWindows()) {
        if (!manager->OpenUI(w.name)) continue;
        game.Seconds(1.0f);
        if (std::getenv("FIG_STATUS")) {
            getrusage(RUSAGE_SELF, &usage);
            std::printf("  %s %.1f\n", w.name.c_str(), usage.ru_maxrss / 1024.0);
        }
        manager->CloseUI(w.name);
        game.Seconds(0.3f);
        ++opened;
    }
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory with every registered window opened once (%d): %.1f MB (goal <= 48)\n",
                opened, usage.ru_maxrss / 1024.0);
    if (std::getenv("FIG_STATUS"))
        std::system(("grep -E 'Rss|HWM' /proc/" + std::to_string(getpid()) + "/status").c_str());
    game.runtime->ui().SetRenderer(nullptr);
    game.Close();
    std::filesystem::remove_all(dir);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return Child(argc > 2 && std::strcmp(argv[2], "--to-quiz") == 0);
    return RunChildTimedFromExec(argv[0], "@quiz", "first quiz frame");
}
