#pragma once
// The whole engine layer put together: every service installed and wired to the resources,
// with a window and sound device, or headless (no window, no sound device, optionally on the
// manual clock) for tests and batch runs.
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

class Renderer;
class UIService;

struct RuntimeOptions {
    bool headless = false;     // no window and no sound device
    bool manualClock = false;  // time moves only by the dt given to Step
    std::string dataDir;       // persistent data; default under the XDG data home
    std::string overlayDir;    // operator resources searched before the built-in ones
    std::string assetsDir;     // built-in assets; default: the source tree's assets/
    int windowWidth = 405, windowHeight = 720;
    std::string title = "songquiz";
};

class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Engine& engine() { return *engine_; }
    UIService& ui() { return *ui_; }
    bool headless() const { return options_.headless; }
    bool hasWindow() const { return window_ != nullptr; }

    // One frame; with the manual clock `dt` is its length.
    void Step(float dt = 1.f / 60);
    // Feeds window events to the UI and the engine; false once the window asks to close.
    bool PollEvents();
    // Runs frames at about 60 per second until the window closes or the game quits; the loop
    // waits for events between frames instead of spinning.
    void RunInteractive();
    // Draws the current screen with the software renderer (whether or not a window exists)
    // and writes it as PNG.
    bool SaveScreenshot(const std::string& path);

private:
    RuntimeOptions options_;
    std::unique_ptr<Engine> engine_;
    UIService* ui_ = nullptr;
    std::unique_ptr<Renderer> window_;
};

}  // namespace engine
