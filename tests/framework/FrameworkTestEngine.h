#pragma once
// A headless engine with UI, tweens and (optionally) audio on the manual clock, the framework's
// components registered, fresh preferences and Android stand-in, and a scratch resource overlay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/android/AndroidBridge.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/UIService.h"
#include "framework/startup/FrameworkComponents.h"
#include "support/LogCapture.h"

namespace fwtest {

namespace fs = std::filesystem;

// A directory removed with the object.
struct ScratchDir {
    fs::path path;
    ScratchDir() {
        std::random_device rd;
        path = fs::temp_directory_path() /
               ("songquiz-fw3-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        fs::path file = path / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};

// Collects log lines while alive.

class FrameworkTest : public ::testing::Test {
protected:
    ScratchDir overlay;
    ScratchDir data;  // the persistent data path (the desktop's device id lands there)

    FrameworkTest() {
        engine::InstallResources(
            {.overlayDir = overlay.path.string(), .dataDir = data.path.string()});
        engine::Layout::ClearCache();
        engine::PlayerPrefs::DeleteAll();
        engine::AndroidBridge::Reset();
        engine::RegisterUiComponents();
        engine::RegisterAudioComponents();
        RegisterFrameworkComponents();
    }
    ~FrameworkTest() override {
        engine::Layout::ClearCache();
        engine::InstallResources({});
        engine::PlayerPrefs::DeleteAll();
        engine::AndroidBridge::Reset();
    }

    engine::Engine engine{{.manualClock = true}};
    engine::UIService& ui = engine::InstallUi(engine);
    bool tweens = (engine::InstallTweens(engine), true);

    void Step(int frames = 1, float dt = 1.f / 60) {
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }
    // Steps until `seconds` of game time have passed.
    void Advance(float seconds, float dt = 1.f / 60) {
        int frames = int(seconds / dt + 0.5f);
        Step(frames, dt);
    }
};

}  // namespace fwtest
