#pragma once
// Shared set-up of the analytics tests: a headless engine on the manual clock with web
// requests, in-memory preferences, a fresh Android stand-in and settings of our own (an
// overlay "Configs/AppConfig" written once for the whole test binary).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/DataTracker.h"
#include "analytics/DataTrackingManager.h"
#include "analytics/RewardAdCloseHandler.h"
#include "engine/android/AndroidBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/web/WebService.h"
#include "framework/config/DefaultGameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "support/LogCapture.h"

namespace analyticstest {

using VumoGames::Config::DefaultGameConfig;
using VumoGames::Tracking::DataTrackingManager;
using VumoGames::Tracking::TrackParams;

struct Seen {
    std::string tracker, name, label;
    bool hasParams;
    TrackParams params, atad;
};

// Records into a shared list so the order across trackers shows.
template <int N>
class Recorder : public VumoGames::Tracking::DataTracker {
public:
    explicit Recorder(std::vector<Seen>& out) : out(out) {}
    std::vector<Seen>& out;
    bool throws = false;
    std::vector<std::string> userSets;
    int logins = 0;
    void init(const std::string&) override {}
    void login() override { ++logins; }
    void trackEvent(const std::string& name, const std::string& label, const TrackParams* p,
                    const TrackParams* a) override {
        out.push_back({engine::Str("R", N), name, label, p != nullptr, p ? *p : TrackParams{},
                       a ? *a : TrackParams{}});
        if (throws) throw std::runtime_error("tracker down");
    }
    void trackLevel(const std::string&, const std::string&) override {}
    void userSet(const std::string& json) override { userSets.push_back(json); }
};


// Calls of one Java class and method recorded by the stand-in.
inline std::vector<engine::AndroidBridge::Call> CallsOf(const std::string& className,
                                                        const std::string& method) {
    std::vector<engine::AndroidBridge::Call> out;
    for (auto& c : engine::AndroidBridge::Calls())
        if (c.className == className && c.method == method) out.push_back(c);
    return out;
}

class AnalyticsTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<DefaultGameConfig> config = std::make_shared<DefaultGameConfig>();

    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        engine::AndroidBridge::Reset();
        VumoGames::Config::GameConfigHelper::Reset();
        DataTrackingManager::UnregisterAll();
        VumoGames::Tracking::RewardAdCloseHandler::Reset();
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.manualClock = true});
        engine::InstallWeb(*engine);
    }
    void TearDown() override {
        engine.reset();
        DataTrackingManager::UnregisterAll();
        VumoGames::Config::GameConfigHelper::Reset();
    }
    // The remote configuration arrives.
    void Remote() { VumoGames::Config::GameConfigHelper::SetGameConfig(config); }
    void Frames(int n) { engine->Run(n, 1.f / 60); }
};

}  // namespace analyticstest
