#pragma once
// Drives the whole game headless on the manual clock: one Runtime on a data directory (and an
// optional overlay of operator resources), with the game's components and scenes registered.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace gametest {

struct GameRun {
    std::unique_ptr<engine::Runtime> runtime;
    bool windowed = false;  // a real window and sound device (benchmarks under a display)

    // Resets the game's process-wide state and opens the first scene.
    void Open(const std::string& dataDir, const std::string& overlayDir = {});
    void Close();
    void Frames(int n, float dt = 1.f / 60);
    void Seconds(float s, float dt = 1.f / 60) { Frames(int(s / dt + 0.5f), dt); }
    // Steps until `done` holds; false after `maxSeconds` of game time.
    bool Until(const std::function<bool()>& done, float maxSeconds, float dt = 1.f / 60);
    // The same with a short real pause after each frame, so loopback servers can answer.
    bool UntilServed(const std::function<bool()>& done, float maxSeconds, int pauseMs = 3);
    bool Tap(const std::string& path);
    static engine::GameObject* Find(const std::string& path);
    static std::string TextOf(const std::string& path);
    static bool Active(const std::string& path);
    // Through the consent screen into "MainScene".
    bool EnterMainScene();

private:
    static void ReloadAppConfig();
};

}  // namespace gametest
