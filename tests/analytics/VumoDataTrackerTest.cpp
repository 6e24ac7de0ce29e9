/*
 * Runs the tracker against a local report server and checks who is sampled and what is posted. The
 * tracker waits for the remote configuration, then compares a random draw with the configured
 * probability once. Start brings these steps about in order with a fixed draw, and Posts pumps
 * frames until the requests arrive. Tests change the configuration and preferences before calling
 * Start.
 */
#include "analytics/VumoDataTracker.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <thread>

#include "AnalyticsTestSupport.h"
#include "engine/android/AndroidJavaObject.h"
#include "fakes/ReportHost.h"
#include "net/EventReport.h"
#include "support/LogCapture.h"

namespace analyticstest {
namespace {

using VumoGames::Tracking::VumoDataTracker;

// Relies on the ordered JSON type; the plain one would return the keys sorted by name.
std::vector<std::string> Keys(const nlohmann::ordered_json& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

class VumoDataTrackerTest : public AnalyticsTest {
protected:
    fakes::ReportHost host;
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The reporter is a singleton, so this address is shared by the whole process until
        // TearDown empties it.
        VumoGames::Net::EventReport::GetInstance().Init(host.BaseUrl() + "/");
        engine::AndroidBridge::RegisterStatic(
            "cn.vumo.vumolib.AHPlugin", "getInstance", [](const auto&) {
                return engine::JavaValue(
                    std::make_shared<engine::AndroidJavaObject>("cn.vumo.vumolib.AHPlugin"));
            });
        engine::AndroidBridge::RegisterStatic("cn.vumo.vumolib.AHPlugin", "init",
                                              [](const auto&) { return engine::JavaValue(); });
        // Defaults under which any draw up to 1 is sampled; a test can override them until it
        // calls Start.
        config->openDataTracker = true;
        config->openDataTrackerProbability = 1;
    }
    void TearDown() override {
        // The fixed draw is static and would otherwise decide the sampling of later tests.
        VumoDataTracker::SetRandomDraw(nullptr);
        VumoGames::Net::EventReport::GetInstance().Init("");
        AnalyticsTest::TearDown();
    }
    // Pumps frames until `count` posts arrived (or two seconds passed).
    std::vector<fakes::ReportHost::Post> Posts(size_t count) {
        // The deadline is in real time because the server answers on its own schedule, not on the
        // manual clock. Fewer posts than asked for may come back, so callers check the size.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (host.Posts().size() < count && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return host.Posts();
    }
    void Start(double draw) {
        // The draw is fixed before start-up, so the sampling decision cannot use a random one. The
        // frames after the configuration give the tracker time to act on it.
        VumoDataTracker::SetRandomDraw([draw] { return draw; });
        VumoDataTracker::StartUp();
        Remote();
        Frames(2);
    }
};

TEST_F(VumoDataTrackerTest, SampledPlayerPostsEventsAndLoginInDeclarationOrder) {
    engine::PlayerPrefs::SetString("PlayerId", "123");
    engine::PlayerPrefs::SetString("Red_User_Type", "B");
    config->showAtadInfoParameters = true;
    config->openAH = true;
    // The "level" key clashes with the event's own parameter on purpose. The expected result keeps
    // the event's "3" and takes over just "ah1".
    engine::AndroidBridge::RegisterStatic(
        "cn.vumo.vumolib.AHPlugin", "getAHParams",
        [](const auto&) { return engine::JavaValue(R"({"ah1":"v1","level":"dup"})"); });
    Start(0.99);
    EXPECT_TRUE(VumoDataTracker::shouldTrack);
    EXPECT_EQ(CallsOf("cn.vumo.vumolib.AHPlugin", "init").size(), 1u);

    DataTrackingManager::trackEvent(
        "Uparpu_RewardedVideo_Show", TrackParams{{"level", "3"}},
        TrackParams{{"callbackInfo", R"({"adsource_price":1.5,"publisher_revenue":0.02})"}});
    DataTrackingManager::login();
    // Three posts: the tracker's own start event, the event below and the login.
    auto posts = Posts(3);
    ASSERT_EQ(posts.size(), 3u);
    // Requests run side by side: find each by what it is.
    std::map<std::string, nlohmann::ordered_json> byName;
    for (const auto& p : posts) {
        auto body = nlohmann::ordered_json::parse(p.body);
        // A login body has no event name, so it is recognised by its path.
        byName[p.path == "/report/login" ? "login" : body["eventName"].get<std::string>()] = body;
    }
    ASSERT_EQ(byName.size(), 3u);
    ASSERT_TRUE(byName.count("VumoDataTracker: Init"));
    ASSERT_TRUE(byName.count("login"));

    auto& event = byName["Uparpu_RewardedVideo_Show"];
    EXPECT_EQ(Keys(event),
              (std::vector<std::string>{"eventName", "version", "gamePackage", "clientTime",
                                        "deviceUDID", "userType", "playerId", "extendParams"}));
    EXPECT_EQ(event["gamePackage"], "com.songquiz.test");
    EXPECT_EQ(event["playerId"], "123");
    EXPECT_EQ(event["userType"], "B");
    // Numbers from the callback info become text. The event's parameters come first, then the
    // callback values, then the plugin's.
    EXPECT_EQ(event["extendParams"].dump(),
              R"({"level":"3","adsource_price":"1.5","publisher_revenue":"0.02","ah1":"v1"})");

    auto& login = byName["login"];
    EXPECT_EQ(Keys(login), (std::vector<std::string>{
                               "device", "deviceModel", "operatingSystem", "version", "deviceIdfa",
                               "internet", "gamePackage", "deviceUDID", "channel", "AndroidID",
                               "IMEI", "OAID", "playerId", "userType"}));
    EXPECT_EQ(login["device"], "android");
    EXPECT_EQ(login["channel"], "test-channel");
    EXPECT_EQ(login["playerId"], "123");
}

TEST_F(VumoDataTrackerTest, LoginSendsThePlayerIdButLeavesItOutOfTheLog) {
    // An unusual id, so finding it in the log could not be chance.
    const std::string id = "player-6b1f93";
    engine::PlayerPrefs::SetString("PlayerId", id);
    LogCapture log;
    Start(0.99);
    DataTrackingManager::login();
    // The start event and the login.
    auto posts = Posts(2);
    bool sent = false;
    for (const auto& p : posts)
        if (p.path == "/report/login") sent = nlohmann::json::parse(p.body)["playerId"] == id;
    EXPECT_TRUE(sent);
    EXPECT_TRUE(log.Contains("VumoDataTracker: login"));
    EXPECT_FALSE(log.Contains(id)) << log.All();
}

struct DrawCase {
    double probability, draw;
    bool in;
};

class SamplingTest : public VumoDataTrackerTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(SamplingTest, SamplesOncePerRun) {
    config->openDataTrackerProbability = GetParam().probability;
    Start(GetParam().draw);
    // This flag says that the decision was made, even for a player left out; the outcome itself is
    // in `shouldTrack`.
    EXPECT_TRUE(VumoDataTracker::IsTrackInit);
    EXPECT_EQ(VumoDataTracker::shouldTrack, GetParam().in);
    // A draw of zero would let anyone in, so a second decision would show up in the cases that
    // were left out.
    VumoDataTracker::SetRandomDraw([] { return 0.0; });
    Frames(2);
    EXPECT_EQ(VumoDataTracker::shouldTrack, GetParam().in) << "decided once per run";
    DataTrackingManager::trackEvent("X");
    // A sampled player sends the start event and X. For the others one post is asked for that must
    // not come, so the full two seconds are waited out.
    auto posts = Posts(GetParam().in ? 2 : 1);
    EXPECT_EQ(posts.size(), GetParam().in ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Draws, SamplingTest,
                         ::testing::Values(DrawCase{1, 1, true}, DrawCase{0, 0, true},
                                           DrawCase{0, 0.3, false}, DrawCase{0.5, 0.6, false}));

TEST_F(VumoDataTrackerTest, NothingBeforeTheRemoteConfigurationOrWithTheSwitchOff) {
    // With this draw sampling would succeed, so only the configuration can hold the tracker back.
    VumoDataTracker::SetRandomDraw([] { return 0.0; });
    VumoDataTracker::StartUp();
    Frames(3);
    EXPECT_FALSE(VumoDataTracker::IsTrackInit);
    config->openDataTracker = false;
    Remote();
    Frames(3);
    EXPECT_FALSE(VumoDataTracker::IsTrackInit);
    DataTrackingManager::trackEvent("X");
    EXPECT_TRUE(Posts(1).empty());
}

}  // namespace
}  // namespace analyticstest
