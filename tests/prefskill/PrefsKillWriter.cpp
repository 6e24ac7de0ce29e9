// Writes the preferences of one frame after another into the store named on the command line,
// going on from the frame the store holds, and prints each frame's number once its end has
// committed it. Runs until it is killed.
#include <cstdio>
#include <string>

#include "PrefsFrame.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsService.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    engine::Engine engine({.manualClock = true, .workerThreads = 1});
    engine::InstallPrefs(engine, argv[1]);
    namespace Prefs = engine::PlayerPrefs;
    for (int n = Prefs::GetInt("frame", 0) + 1;; ++n) {
        Prefs::SetInt("frame", n);
        Prefs::SetString("payload", prefskill::Payload(n));
        Prefs::SetFloat("ratio", prefskill::Ratio(n));
        if (prefskill::HasOdd(n))
            Prefs::SetInt("odd", n);
        else
            Prefs::DeleteKey("odd");
        engine.Step(1.f / 60);  // the frame's end commits
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
