/*
 * Starts the tracker on the headless engine and judges it by the Java calls it leaves on the
 * bridge and the preferences it stores. The expected key, code and event names come from the
 * settings written for this test binary. Starting up already sends an activation event, so a test
 * interested in later events clears the recorded calls first.
 */
#include "analytics/ThinkingDataTracker.h"

#include <nlohmann/json.hpp>

#include "AnalyticsTestSupport.h"
#include "engine/core/DateTime.h"

namespace analyticstest {
namespace {

using VumoGames::Tracking::ThinkingDataTracker;
constexpr const char* kPlugin = ThinkingDataTracker::thinkingAnalytics;

class ThinkingDataTrackerTest : public AnalyticsTest {};

TEST_F(ThinkingDataTrackerTest, StartUpRegistersAndTracksTheFirstActivationOnce) {
    ThinkingDataTracker::StartUp();
    auto inits = CallsOf(kPlugin, "init");
    ASSERT_EQ(inits.size(), 1u);
    ASSERT_EQ(inits[0].args.size(), 4u);
    EXPECT_EQ(inits[0].args[1].AsString(), "td-key");
    // The last argument joins the app code and the device id with an @ sign.
    EXPECT_EQ(inits[0].args[3].AsString(), "code@" + engine::AndroidBridge::DeviceId());
    auto tracks = CallsOf(kPlugin, "track");
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].args[0].AsString(), "td_active");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("APP_Active"), 1);

    // Next run: the activation is not repeated.
    engine.reset();
    // A second run is imitated by dropping the engine, trackers and recorded calls while the
    // preferences stay, since the stored mark is what prevents the repeat.
    DataTrackingManager::UnregisterAll();
    engine::AndroidBridge::ClearCalls();
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{.manualClock = true});
    ThinkingDataTracker::StartUp();
    EXPECT_TRUE(CallsOf(kPlugin, "track").empty());
}

TEST_F(ThinkingDataTrackerTest, FirstActiveTimesAreStoredOnTheFirstEventOnly) {
    ThinkingDataTracker::StartUp();
    const std::string first = engine::PlayerPrefs::GetString("Format_First_Active_Time");
    ASSERT_FALSE(first.empty());
    // The value depends on the clock, so just its length of 19 characters is compared.
    EXPECT_EQ(first.size(), std::string("yyyy/MM/dd HH:mm:ss").size());
    EXPECT_FALSE(engine::PlayerPrefs::GetString("First_Active_Time").empty());
    // Forty days later the formatted date would differ if the event wrote it again.
    engine::SetNowOverride(engine::NowMillis() + 86400000LL * 40);
    DataTrackingManager::trackEvent("LevelPass");
    engine::SetNowOverride(std::nullopt);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Format_First_Active_Time"), first);
}

TEST_F(ThinkingDataTrackerTest, OnlyMappedEventsGoWithTheImpressionRecord) {
    ThinkingDataTracker::StartUp();
    engine::AndroidBridge::ClearCalls();
    engine::PlayerPrefs::SetString("ADManagerConfig", R"({"adID":"x","appID":"app-1"})");
    engine::PlayerPrefs::SetString("Red_User_Type", "C");
    DataTrackingManager::trackEvent("NotMapped");
    DataTrackingManager::trackEvent(
        "LevelPass", TrackParams{{"level", "2"}},
        TrackParams{{"callbackInfo", R"({"adsource_price":3,"publisher_revenue":0.015,)"
                                     R"("currency":"CNY","custom_rule":{"a":1}})"}});
    auto tracks = CallsOf(kPlugin, "track");
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].args[0].AsString(), "td_level_pass");
    auto props = nlohmann::json::parse(tracks[0].args[1].AsString());
    // The revenue is multiplied by 100, 0.015 becoming 1.5, while the price of 3 goes out
    // unchanged.
    EXPECT_DOUBLE_EQ(props["publisher_revenue"].get<double>(), 1.5);
    EXPECT_DOUBLE_EQ(props["adsource_price"].get<double>(), 3);
    EXPECT_EQ(props["topon_appid"], "app-1");
    EXPECT_EQ(props["packagename"], "com.songquiz.test");
    EXPECT_EQ(props["userType"], "C");
    EXPECT_EQ(props["appcode"], "code");
    EXPECT_FALSE(props.contains("level")) << "the event's own parameters are not sent";
    EXPECT_EQ(nlohmann::json::parse(ThinkingDataTracker::PropertyJson(nullptr)).size(), 5u);

    // The calls were not cleared again, so a count still at one means the switched-off tracker
    // added nothing.
    config->openThinkingDataTracker = false;
    Remote();
    DataTrackingManager::trackEvent("LevelPass");
    EXPECT_EQ(CallsOf(kPlugin, "track").size(), 1u);
}

}  // namespace
}  // namespace analyticstest
