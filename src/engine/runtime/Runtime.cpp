#include "engine/runtime/Runtime.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/android/AndroidBridge.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsService.h"
#include "engine/render/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Application.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/UIService.h"
#include "engine/web/WebService.h"

namespace engine {
namespace {
constexpr int kLogicalWidth = 720, kLogicalHeight = 1280;

std::optional<std::vector<uint8_t>> LoadResource(std::string_view path) {
    return Resources::LoadBytes(path);
}
}  // namespace

Runtime::Runtime(const RuntimeOptions& options) : options_(options) {
    // Pictures and decoded sound come and go in blocks of megabytes: a fixed threshold keeps
    // them in their own mappings, returned when freed, instead of glibc raising it after the
    // first free and keeping the freed blocks in the heap for good.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    if (options.headless) {
        // Headless runs need no display or sound card; SDL's dummy drivers stand in for
        // whatever still asks for one.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    InstallResources({.assetsDir = options.assetsDir,
                      .overlayDir = options.overlayDir,
                      .dataDir = options.dataDir,
                      .streamingDir = {}});
    engine_ = std::make_unique<Engine>(EngineOptions{.manualClock = options.manualClock});
    Sprite::SetResourceLoader(LoadResource);
    AudioClip::SetResourceLoader(LoadResource);
    TextLayout::SetFontResolver([](std::string_view font) -> std::string {
        if (font.empty()) return {};
        auto path = Resources::ResolvePath(font);
        return path ? *path : std::string{};
    });
    InstallPrefs(*engine_);
    InstallWeb(*engine_);
    InstallTweens(*engine_);
    // Headless runs open no sound device at all: sources keep time, clips still decode.
    InstallAudio(*engine_, options.headless ? AudioOutput::None : AudioOutput::Device);
    RegisterAudioComponents();
    ui_ = &InstallUi(*engine_, {float(kLogicalWidth), float(kLogicalHeight)});
    if (!options.headless) {
        window_ = Renderer::Create({.logicalWidth = kLogicalWidth,
                                    .logicalHeight = kLogicalHeight,
                                    .window = true,
                                    .windowWidth = options.windowWidth,
                                    .windowHeight = options.windowHeight,
                                    .title = options.title,
                                    .vsync = true});
        if (!window_) Log::Error("No window could be opened; running without one");
        ui_->SetRenderer(window_.get());
    }
}

Runtime::~Runtime() {
    if (ui_) ui_->SetRenderer(nullptr);
    engine_.reset();  // services shut down with their objects before the window goes
    window_.reset();
}

void Runtime::Step(float dt) {
    engine_->Step(dt);
}

bool Runtime::PollEvents() {
    if (!window_) return true;
    static PlatformEvents events;
    Platform::Poll(events, kLogicalHeight, kLogicalWidth);
    ui_->InjectPlatformEvents(events);
    if (events.focusChange > 0) engine_->SetApplicationFocus(true);
    if (events.focusChange < 0) engine_->SetApplicationFocus(false);
    return !events.quit;
}

void Runtime::RunInteractive() {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(16667);
    auto next = Clock::now();
    while (!Application::quitRequested()) {
        if (!PollEvents()) break;
        engine_->Step();
        next += frame;
        auto now = Clock::now();
        if (next < now) {
            next = now;  // fell behind: don't try to catch up
        } else if (window_) {
            // Wait for the next frame, waking early for input.
            int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count());
            if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
        } else {
            std::this_thread::sleep_until(next);  // headless: nothing to wake for
        }
    }
}

bool Runtime::SaveScreenshot(const std::string& path) {
    auto offscreen = Renderer::Create(
        {.logicalWidth = kLogicalWidth, .logicalHeight = kLogicalHeight, .window = false});
    if (!offscreen) return false;
    Renderer* previous = ui_->renderer();
    ui_->SetRenderer(offscreen.get());
    ui_->RebuildLayout();
    ui_->Render();
    bool ok = offscreen->SavePng(path);
    ui_->SetRenderer(previous);
    return ok;
}

}  // namespace engine
