#pragma once
// Shared set-up of the ad tests: a headless engine on the manual clock, in-memory preferences,
// the scripted networks "fakea" and "fakeb", and a tracker that records every event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "analytics/DataTrackingManager.h"
#include "analytics/RewardAdCloseHandler.h"
#include "engine/android/AndroidBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/web/WebService.h"
#include "fakes/FakeAdAdapter.h"
#include "framework/config/DefaultGameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "support/LogCapture.h"

namespace adtest {

using fakes::FakeAdAdapter;
using VumoGames::ad::AdConfig;
using VumoGames::ad::AdManager;
using VumoGames::ad::AdShowListener;
using VumoGames::Config::DefaultGameConfig;
using VumoGames::Tracking::TrackParams;

struct Event {
    std::string name;
    TrackParams params;
    size_t adCallsBefore;  // how many fake network calls had happened when it was sent
};

class RecordingTracker : public VumoGames::Tracking::DataTracker {
public:
    std::vector<Event> events;
    void init(const std::string&) override {}
    void login() override {}
    void trackEvent(const std::string& name, const std::string&, const TrackParams* params,
                    const TrackParams*) override {
        events.push_back({name, params ? *params : TrackParams{}, FakeAdAdapter::Calls().size()});
    }
    void trackLevel(const std::string&, const std::string&) override {}
    void userSet(const std::string&) override {}
    std::vector<Event> Named(const std::string& name) const {
        std::vector<Event> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
};


inline AdConfig Source(const std::string& adID, bool all = true) {
    AdConfig c;
    c.adID = adID;
    c.enableReward = c.enableInterstitial = c.enableBanner = c.enableNative = all;
    c.appID = adID + "-app";
    c.appKey = adID + "-secret-key";
    c.rewardID = adID + "-reward";
    c.interstitialID = adID + "-inter";
    return c;
}

class AdTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> engine;
    RecordingTracker tracker;
    std::shared_ptr<DefaultGameConfig> config = std::make_shared<DefaultGameConfig>();

    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        engine::AndroidBridge::Reset();
        VumoGames::Config::GameConfigHelper::Reset();
        VumoGames::Tracking::DataTrackingManager::UnregisterAll();
        VumoGames::Tracking::RewardAdCloseHandler::Reset();
        FakeAdAdapter::Uninstall();
        FakeAdAdapter::Install({"fakea", "fakeb"});
        // Loads stay pending unless a test says otherwise: readiness is set by hand.
        for (const char* id : {"fakea", "fakeb"}) {
            FakeAdAdapter::Network(id).reward.load.outcome = FakeAdAdapter::Load::Pending;
            FakeAdAdapter::Network(id).interstitial.load.outcome = FakeAdAdapter::Load::Pending;
        }
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.manualClock = true});
        engine::InstallWeb(*engine);
        VumoGames::Tracking::DataTrackingManager::RegisterTracker(tracker);
        config->adLoadInterval = 0;
    }
    void TearDown() override {
        engine.reset();
        VumoGames::Tracking::DataTrackingManager::UnregisterAll();
        FakeAdAdapter::Uninstall();
    }
    AdManager& Manager() { return *AdManager::Instance(); }
    AdManager& Init(std::vector<AdConfig> sources = {Source("fakea")}) {
        AdManager& m = Manager();
        m.InitAd(sources, config);
        return m;
    }
    void Frames(int n) { engine->Run(n, 1.f / 60); }
    void Seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += 0.25f) engine->Step(0.25f);
    }
};

}  // namespace adtest
