/*
 * Checks how the static tracking manager passes one call on to its registered trackers and to the
 * vendor service. Two recorders append to one shared list, so order and arguments can be compared,
 * while vendor calls are read back from the Android bridge's record. The base fixture empties the
 * registry before and after a test, so these recorders are never left registered once they are
 * destroyed.
 */
#include "analytics/DataTrackingManager.h"

#include <nlohmann/json.hpp>

#include "AnalyticsTestSupport.h"
#include "analytics/AnalyticsServices.h"

namespace analyticstest {
namespace {

using VumoGames::Tracking::AnalyticsServices;

class DataTrackingManagerTest : public AnalyticsTest {
protected:
    // Declared ahead of the recorders, which keep a reference to it, so it outlives them.
    std::vector<Seen> seen;
    // The template number makes two distinct types; with the same type the second registration
    // would be refused.
    Recorder<1> first{seen};
    Recorder<2> second{seen};
    void SetUp() override {
        // Must come first, because the base set-up unregisters all trackers.
        AnalyticsTest::SetUp();
        ASSERT_TRUE(DataTrackingManager::RegisterTracker(first));
        ASSERT_TRUE(DataTrackingManager::RegisterTracker(second));
    }
};

TEST_F(DataTrackingManagerTest, EveryTrackerInOrderThenTheVendorService) {
    engine::PlayerPrefs::SetString("userLabel", "UserB");
    first.throws = true;  // one tracker's failure does not stop the others
    LogCapture log;
    DataTrackingManager::trackEvent("LevelPass", {{"level", "3"}, {"名", "a\"b"}});

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].tracker, "R1");
    EXPECT_EQ(seen[1].tracker, "R2");
    EXPECT_EQ(seen[1].label, "UserB");
    EXPECT_EQ(seen[1].params, (TrackParams{{"level", "3"}, {"名", "a\"b"}}));
    EXPECT_TRUE(log.Contains("tracker down"));

    auto events = CallsOf(AnalyticsServices::kAnalytics, "onEvent");
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].args.size(), 3u);
    EXPECT_EQ(events[0].args[0].AsString(), "LevelPass");
    EXPECT_EQ(events[0].args[1].AsString(), "UserB");
    // Outside values are written by a JSON writer: quotes stay inside their string.
    auto json = nlohmann::ordered_json::parse(events[0].args[2].AsString());
    // The ordered parser keeps the keys as they were sent, so this also checks their order.
    EXPECT_EQ(json.dump(), R"({"level":"3","名":"a\"b"})");
}

TEST_F(DataTrackingManagerTest, EventWithoutParametersGoesByNameOnly) {
    DataTrackingManager::trackEvent("Bare");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].hasParams);
    auto events = CallsOf(AnalyticsServices::kAnalytics, "onEvent");
    ASSERT_EQ(events.size(), 1u);
    // The name is the sole argument here, against name, label and JSON when there are parameters.
    EXPECT_EQ(events[0].args.size(), 1u);
}

TEST_F(DataTrackingManagerTest, SecondTrackerOfOneTypeIsRefused) {
    LogCapture log;
    Recorder<1> again{seen};
    EXPECT_FALSE(DataTrackingManager::RegisterTracker(again));
    EXPECT_TRUE(log.Contains("Tracker [Recorder<1>] has been registered!"));
    EXPECT_EQ(DataTrackingManager::TrackerCount(), 2u);
}

TEST_F(DataTrackingManagerTest, UserSetLoginAndLevelReachEveryTracker) {
    DataTrackingManager::userSet({{"userType", "B"}, {"subUserType", "1"}});
    DataTrackingManager::login();
    EXPECT_EQ(first.userSets, (std::vector<std::string>{R"({"userType":"B","subUserType":"1"})"}));
    EXPECT_EQ(second.userSets, first.userSets);
    EXPECT_EQ(first.logins + second.logins, 2);
}

// With `sent` false no tracker may be called, and the remaining fields are not looked at.
struct NativeCase {
    const char* json;
    bool sent;
    bool hasParams;
    TrackParams params, atad;
};

class NativeEventTest : public DataTrackingManagerTest,
                        public ::testing::WithParamInterface<NativeCase> {};

TEST_P(NativeEventTest, NativeJsonBecomesOneEvent) {
    const NativeCase& c = GetParam();
    DataTrackingManager::NativeTrackEvent(c.json);
    // Both recorders write to the same list, so one event leaves two entries.
    ASSERT_EQ(seen.size(), c.sent ? 2u : 0u);
    if (!c.sent) return;
    EXPECT_EQ(seen[0].name, "E");
    EXPECT_EQ(seen[0].hasParams, c.hasParams);
    EXPECT_EQ(seen[0].params, c.params);
    EXPECT_EQ(seen[0].atad, c.atad);
}

// Empty text, a missing event name and broken JSON send nothing. Parameters that are not an object
// still send the event, but without any. Values become text: the number 1 turns into "1" and a
// nested object into its JSON.
INSTANTIATE_TEST_SUITE_P(
    Cases, NativeEventTest,
    ::testing::Values(NativeCase{"", false, false, {}, {}},
                      NativeCase{R"({"x":1})", false, false, {}, {}},
                      NativeCase{"{not json", false, false, {}, {}},
                      NativeCase{R"({"eventName":"E","parameters":"text"})", true, false, {}, {}},
                      NativeCase{R"({"eventName":"E","parameters":{"a":1,"b":"x"},)"
                                 R"("atadInfoParameters":{"callbackInfo":{"k":1}}})",
                                 true,
                                 true,
                                 {{"a", "1"}, {"b", "x"}},
                                 {{"callbackInfo", R"({"k":1})"}}}));

TEST_F(DataTrackingManagerTest, IosNativeEventTakesPositionAndCallbackInfo) {
    // The callback info arrives as a string holding escaped JSON and is handed on as plain JSON
    // text, apart from the position.
    DataTrackingManager::IOSNativeTrackEvent(
        R"({"eventName":"E","position":"Home","callbackInfo":"{\"k\":2}"})");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].params, (TrackParams{{"position", "Home"}}));
    EXPECT_EQ(seen[0].atad, (TrackParams{{"callbackInfo", R"({"k":2})"}}));
}

}  // namespace
}  // namespace analyticstest
