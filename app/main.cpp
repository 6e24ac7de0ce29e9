// songquiz: the game runner.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "setup/GameSetup.h"

namespace {
const char* kHelp =
    "usage: songquiz [options]\n"
    "Opens a window, so it needs a display (DISPLAY or WAYLAND_DISPLAY); without one, use\n"
    "--headless.\n"
    "  --headless          no window and no sound device\n"
    "  --frames N          run N frames, then quit\n"
    "  --dt S              with --frames: each frame lasts S seconds of game time (default 1/60)\n"
    "  --screenshot FILE   write the last frame as PNG (software renderer; also headless)\n"
    "  --data-dir DIR      where preferences and the clip cache live\n"
    "                      (default $XDG_DATA_HOME/songquiz, else ~/.local/share/songquiz)\n"
    "  --resources DIR     operator resources (settings, keys, server addresses), searched first\n"
    "  --scene NAME        start in this scene: Home (the default: consent, then the quiz),\n"
    "                      MainScene (the quiz), Game (the tap-to-blast game), EngineDemo,\n"
    "                      FrameworkDemo\n"
    "  --seed N            fix the random draws of the game (a replayable run)\n"
    "  --help              this text\n";

// The defaults mean "not given": frames stays -1 for interactive play, and an empty scene or
// screenshot is skipped by main. dt is read only by the counted loop, so --dt without --frames
// changes nothing.
struct Args {
    engine::RuntimeOptions runtime;
    int frames = -1;
    float dt = 1.f / 60;
    std::string screenshot;
    std::string scene;
    int64_t seed = -1;  // none: from the system's entropy
};

// One variable is enough, and one that is set but empty counts as missing. It tells only that a
// display is named, not that it can be opened.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    return false;
}

// Stops at the first bad option with false, which main turns into exit status 2. An option given
// twice keeps its last value.
bool Parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        // Moves i past the value so that the loop does not read it as an option. Whatever comes
        // next is taken, even another option: "--scene --headless" asks for a scene called
        // "--headless".
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "songquiz: %s needs %s\n", opt.c_str(), what);
                return nullptr;
            }
            return argv[++i];
        };
        if (opt == "--help" || opt == "-h") {
            // Help ends the process right here, so options after it are never checked.
            std::fputs(kHelp, stdout);
            std::exit(0);
        } else if (opt == "--headless") {
            a.runtime.headless = true;
        } else if (opt == "--frames") {
            const char* v = value("a number");
            if (!v || !engine::ParseInt(v, a.frames) || a.frames < 1) return false;
        } else if (opt == "--dt") {
            const char* v = value("seconds");
            // Written as !(dt > 0) rather than dt <= 0 so that NaN is refused too, since every
            // comparison with NaN is false.
            if (!v || !engine::ParseFloat(v, a.dt) || !(a.dt > 0)) return false;
        } else if (opt == "--screenshot") {
            const char* v = value("a file");
            if (!v) return false;
            a.screenshot = v;
        } else if (opt == "--data-dir") {
            const char* v = value("a directory");
            if (!v) return false;
            a.runtime.dataDir = v;
        } else if (opt == "--scene") {
            const char* v = value("a scene name");
            if (!v) return false;
            a.scene = v;
        } else if (opt == "--seed") {
            const char* v = value("a number");
            // Parsed into a local int, so a.seed changes only for a valid number and -1 keeps
            // meaning "none".
            int seed = 0;
            if (!v || !engine::ParseInt(v, seed) || seed < 0) return false;
            a.seed = seed;
        } else if (opt == "--resources") {
            const char* v = value("a directory");
            if (!v) return false;
            a.runtime.overlayDir = v;
        } else {
            std::fprintf(stderr, "songquiz: unknown option %s\n%s", opt.c_str(), kHelp);
            return false;
        }
    }
    // Fixed-length frames make batch runs repeatable.
    a.runtime.manualClock = a.frames > 0;
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!Parse(argc, argv, args)) return 2;
    // Seeding comes before the runtime and the scenes exist, so draws made while they are built
    // follow the seed too.
    if (args.seed >= 0) engine::Random::Seed(uint64_t(args.seed));
    // Without a display the game would run on for ever with no window to close.
    if (!args.runtime.headless && !HasDisplay()) {
        std::fputs(
            "songquiz: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
            "run with --headless\n",
            stderr);
        return 1;
    }
    engine::Runtime runtime(args.runtime);
    // A display may be named and still refuse a window, so the result is checked again after the
    // runtime has tried.
    if (!runtime.headless() && !runtime.hasWindow()) {
        std::fputs("songquiz: no window could be opened on this display; run with --headless\n",
                   stderr);
        return 1;
    }
    // The component types have to be registered before LoadScene, which builds objects from them.
    songquiz::RegisterAllComponents();
    std::string first = songquiz::RegisterScenes(runtime);
    auto& scenes = runtime.engine().Scenes();
    if (!args.scene.empty()) {
        // The name is checked before SceneToOpen, so a misspelt scene is an error and does not
        // quietly become Home.
        if (!scenes.IsRegistered(args.scene)) {
            std::fprintf(stderr, "songquiz: no scene named %s\n", args.scene.c_str());
            return 2;
        }
        first = songquiz::SceneToOpen(args.scene);
    }
    scenes.LoadScene(first);

    if (args.frames > 0) {
        // With --frames 120 and the default dt this plays 2 seconds of game time. A false
        // PollEvents ends the run early, yet a requested screenshot is still written.
        for (int i = 0; i < args.frames; ++i) {
            if (!runtime.PollEvents()) break;
            runtime.Step(args.dt);
        }
    } else {
        runtime.RunInteractive();
    }
    if (!args.screenshot.empty()) {
        if (!runtime.SaveScreenshot(args.screenshot)) {
            engine::Log::Error("Screenshot could not be written: " + args.screenshot);
            return 1;
        }
        engine::Log::Info("Screenshot written: " + args.screenshot);
    }
    return 0;
}
