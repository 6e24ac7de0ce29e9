#include "engine/core/Format.h"
#include "framework/config/ConfigManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/web/TestServer.h"
#include "engine/web/WebService.h"
#include "framework/config/GameConfig.h"
#include "framework/startup/GameConfigManager.h"
#include "support/LogCapture.h"

using namespace VumoGames::Config;

namespace {

constexpr const char* kRemoteDoc =
    R"({"configs":[{"userLabel":"R1","labelRatio":100,"MaxLives":9,
                    "redPacketConfig":{"redPacketServerUrl":["http://127.0.0.1:1/"]}}]})";

class Host : public engine::Component {};

// A configuration host answering from a script: each entry is (status, body); the last entry
// repeats.
class ConfigServer {
public:
    engine::test::TestServer server;

    ConfigServer() {
        server.http.Get("/config", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++count_;
            lastQuery_ = req.get_param_value("t");
            auto [status, body] = script_.front();
            if (script_.size() > 1) script_.pop_front();
            res.status = status;
            res.set_content(body, "application/json");
        });
        server.Start();
    }
    void Script(std::deque<std::pair<int, std::string>> script) {
        std::lock_guard lock(mutex_);
        script_ = std::move(script);
    }
    int count() {
        std::lock_guard lock(mutex_);
        return count_;
    }
    std::string lastQuery() {
        std::lock_guard lock(mutex_);
        return lastQuery_;
    }
    std::string Template() const { return server.Url("/config?v={0}&t={1}"); }

private:
    std::mutex mutex_;
    std::deque<std::pair<int, std::string>> script_{{500, "down"}};
    int count_ = 0;
    std::string lastQuery_;
};

class ConfigManagerTest : public ::testing::Test {
protected:
    ConfigServer host;  // first, so it stops after the engine
    engine::Engine engine{{.manualClock = true}};
    engine::GameObject* object = nullptr;
    Host* component = nullptr;

    std::vector<GameConfig> loaded, remote;
    int failed = 0;

    void SetUp() override {
        engine::InstallWeb(engine);
        engine::PlayerPrefs::DeleteAll();
        GameConfigHelper::Reset();
        ConfigManager<GameConfig>::ResetInstance();
        object = engine::GameObject::Create("ConfigHost");
        component = object->AddComponent<Host>();
    }
    void TearDown() override {
        ConfigManager<GameConfig>::ResetInstance();
        GameConfigHelper::Reset();
        GameConfigManager::Hooks() = {};
        engine::InstallResources({});
        engine::Log::SetEnabled(true);
    }

    ConfigManager<GameConfig>& Start(std::string url) {
        auto& manager = ConfigManager<GameConfig>::Instance();
        manager.Init(
            component, std::move(url), [this](const GameConfig& c) { loaded.push_back(c); },
            [this] { ++failed; }, nullptr, [this](const GameConfig& c) { remote.push_back(c); });
        return manager;
    }

    void Frame() {
        engine.Step(1.f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    template <class F>
    bool StepUntil(F done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
        }
        return true;
    }
    void StepFor(double seconds) {
        double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) Frame();
    }
    // Never early; the upper bound leaves room for the request's own frames on a busy machine.
    void ExpectWait(int request, double seconds) {
        double waited = SecondsUntilRequest(request);
        EXPECT_GE(waited, seconds - 0.02) << "request " << request;
        EXPECT_LT(waited, seconds + 0.5) << "request " << request;
    }
    // Game seconds from the loader taking failed fetch number `requests - 1` to the host seeing
    // request number `requests`.
    double SecondsUntilRequest(int requests) {
        EXPECT_TRUE(StepUntil([&] { return fetchFailures >= requests - 1; }));
        double from = lastFailureAt;
        EXPECT_TRUE(StepUntil([&] { return host.count() >= requests; }));
        return engine::Time::time() - from;
    }

    int fetchFailures = 0;
    double lastFailureAt = 0;
    int failureListener = engine::Log::AddListener(
        [this](const std::string& text, const std::string&, engine::LogLevel level) {
            if (level != engine::LogLevel::Error || text.find(", readLocal:") == std::string::npos)
                return;
            ++fetchFailures;
            lastFailureAt = engine::Time::time();
        });
    ~ConfigManagerTest() override { engine::Log::RemoveListener(failureListener); }
};

TEST_F(ConfigManagerTest, FailedFetchHandsOverBuiltInAtOnceAndRetriesEverySecond) {
    host.Script({{500, "down"}, {500, "down"}, {500, "down"}, {200, kRemoteDoc}});
    auto& manager = Start(host.Template());
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(host.count(), 1);
    EXPECT_FALSE(loaded[0].Release);  // the built-in copy
    EXPECT_EQ(loaded[0].getUserLabel(), "UserA");
    EXPECT_EQ(engine::PlayerPrefs::GetString("userLabel"), "UserA");
    EXPECT_TRUE(manager.configLoaded);
    EXPECT_FALSE(manager.remoteLoaded);
    EXPECT_FALSE(GameConfigHelper::IsRemoteConfigLoaded());
    EXPECT_TRUE(remote.empty());
    EXPECT_EQ(failed, 0);

    // The remote copy is asked for again at once, then every second.
    std::string firstStamp = host.lastQuery();
    ExpectWait(2, 0);
    ExpectWait(3, 1);
    ExpectWait(4, 1);
    ASSERT_TRUE(StepUntil([&] { return !remote.empty(); }));
    EXPECT_NE(host.lastQuery(), firstStamp);  // a fresh time stamp per fetch

    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(remote[0].getUserLabel(), "R1");
    EXPECT_EQ(remote[0].MaxLives, 9);
    EXPECT_EQ(engine::PlayerPrefs::GetString("userLabel"), "R1");
    EXPECT_TRUE(manager.remoteLoaded);
    auto helper = GameConfigHelper::GetRemoteConfig<GameConfig>();
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->MaxLives, 9);
    EXPECT_EQ(GameConfigHelper::GetConfig<GameConfig>().MaxLives, 9);

    StepFor(3);
    EXPECT_EQ(host.count(), 4);  // the remote copy is final
}

TEST_F(ConfigManagerTest, NeitherReadableRetriesBothEveryFiveSeconds) {
    auto empty = std::filesystem::temp_directory_path() / "songquiz_fw2_no_assets";
    std::filesystem::create_directories(empty);
    engine::InstallResources({.assetsDir = empty.string()});

    auto& manager = Start(host.Template());
    ASSERT_TRUE(StepUntil([&] { return failed == 1; }));
    EXPECT_FALSE(manager.configLoaded);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(manager.GetConfig().MaxLives, 5);  // the defaults until something is chosen

    ExpectWait(2, 5);
    ASSERT_TRUE(StepUntil([&] { return failed == 2; }));

    host.Script({{200, kRemoteDoc}});
    ExpectWait(3, 5);
    ASSERT_TRUE(StepUntil([&] { return !remote.empty(); }));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].MaxLives, 9);
    EXPECT_EQ(remote[0].MaxLives, 9);
    EXPECT_EQ(failed, 2);
}

// An unusable remote document is a failed read: the built-in copy is chosen and fetching goes on.
TEST_F(ConfigManagerTest, UnusableRemoteDocumentFallsBackAndKeepsFetching) {
    const char* bodies[] = {"",      "not json",          "{}", R"({"configs":[]})",
                            "[1,2]", R"({"configs":"x"})"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        TearDown();
        SetUp();
        loaded.clear();
        remote.clear();
        int before = host.count();
        host.Script({{200, body}, {200, kRemoteDoc}});
        auto& manager = Start(host.Template());
        ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }));
        EXPECT_FALSE(loaded[0].Release);
        EXPECT_FALSE(manager.remoteLoaded);
        ASSERT_TRUE(StepUntil([&] { return !remote.empty(); }));
        EXPECT_EQ(host.count(), before + 2);
        EXPECT_EQ(remote[0].MaxLives, 9);
    }
}

// A document that gives no configuration may carry anything: its size and the reason are logged,
// never its text.
TEST_F(ConfigManagerTest, UnusableDocumentsAreLoggedBySizeAndReasonNotText) {
    struct Case {
        int status;
        std::string body, reason;
    };
    const std::string marker = "operator-secret-7Q";
    const Case cases[] = {
        {200, "not json " + marker, "not a configuration document"},
        {200, R"({"configs":[],"key":")" + marker + R"("})", "no configurations in it"},
        {500, "upstream said " + marker, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        TearDown();
        SetUp();
        loaded.clear();
        remote.clear();
        host.Script({{c.status, c.body}, {200, kRemoteDoc}});
        LogCapture log;
        Start(host.Template());
        ASSERT_TRUE(StepUntil([&] { return !remote.empty(); }));
        EXPECT_FALSE(log.Contains(marker)) << log.All();
        std::string size = engine::Str("(", c.body.size(), " bytes");
        EXPECT_TRUE(log.Contains(size)) << log.All();
        if (!c.reason.empty()) {
            EXPECT_TRUE(log.Contains("holds no configuration " + size + "): " + c.reason))
                << log.All();
        }
    }
}

// A number typed wrong or meant as "never" must not switch off a safeguard: the watchdog of the
// game pass, lives, offer intervals. Each replaced value is logged with what was given.
TEST_F(ConfigManagerTest, OutOfRangeNumbersAreClampedAndEachClampIsLogged) {
    host.Script({{200, R"({"configs":[{"userLabel":"R1","SyncGamePase":2147483647,
        "MaxLives":0,"musicVolume":7,"adLoadInterval":0,"ReenterAdTime":-5,
        "adConfigs":[{"adID":"debug","reportInterval":0}],
        "redPacketConfig":{"getRedPacketWaitInterval":0,"maxSignDay":2147483647,
                           "red4_ContinuousCloseShowCP":-1,"red4_GamePassOpenWindowInterval":-9}}],
        "configLoaderTimeout":1e9})"}});
    LogCapture log;
    Start(host.Template());
    ASSERT_TRUE(StepUntil([&] { return !remote.empty(); }));
    const GameConfig& c = remote[0];
    struct Case {
        const char* name;
        double got, expected;
        bool logged;
    } cases[] = {
        {"SyncGamePase", double(c.SyncGamePase), 60, true},
        {"MaxLives", double(c.MaxLives), 1, true},
        {"musicVolume", double(c.musicVolume), 1, true},
        {"ReenterAdTime", double(c.ReenterAdTime), 0, true},
        {"reportInterval", double(c.adConfigs.at(0).reportInterval), 1, true},
        {"getRedPacketWaitInterval", double(c.redPacketConfig.getRedPacketWaitInterval), 1, true},
        {"maxSignDay", double(c.redPacketConfig.maxSignDay), 1000, true},
        {"red4_GamePassOpenWindowInterval",
         double(c.redPacketConfig.red4_GamePassOpenWindowInterval), -1, true},
        // In range, meanings of their own: no repeated preloads, fire every time.
        {"adLoadInterval", double(c.adLoadInterval), 0, false},
        {"red4_ContinuousCloseShowCP", double(c.redPacketConfig.red4_ContinuousCloseShowCP), -1,
         false},
        // Untouched values keep their defaults.
        {"getRedPacketFailInterval", double(c.redPacketConfig.getRedPacketFailInterval), 30, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.got, k.expected);
        EXPECT_EQ(log.Contains(engine::Str("Config ", k.name, " ")), k.logged) << log.All();
    }
    EXPECT_TRUE(log.Contains("Config configLoaderTimeout ")) << log.All();
}

TEST(PickConfigIndexTest, LabelThenRatioThenFirst) {
    auto make = [](std::vector<std::pair<std::string, int>> labels) {
        std::vector<GameConfig> configs;
        for (auto& [label, ratio] : labels) {
            GameConfig c;
            c.userLabel = label;
            c.labelRatio = ratio;
            configs.push_back(c);
        }
        return configs;
    };
    struct Case {
        std::vector<std::pair<std::string, int>> configs;
        std::string stored;
        int draw;
        size_t expected;
    } cases[] = {
        {{{"A", 100}, {"B", 0}}, "B", 0, 1},  // stored label wins over ratios
        {{{"A", 30}, {"B", 70}}, "", 0, 0},
        {{{"A", 30}, {"B", 70}}, "", 29, 0},
        {{{"A", 30}, {"B", 70}}, "", 30, 1},
        {{{"A", 30}, {"B", 70}}, "gone", 99, 1},
        {{{"A", 20}, {"B", 30}}, "", 49, 1},
        {{{"A", 20}, {"B", 30}}, "", 50, 0},  // ratios short of 100 fall back to the first
        {{{"A", 20}, {"B", 30}}, "", 99, 0},
        {{{"A", 50}, {"A", 50}}, "A", 99, 0},  // the first of equal labels
    };
    for (const auto& c : cases)
        EXPECT_EQ(PickConfigIndex(make(c.configs), c.stored, c.draw), c.expected)
            << c.stored << " draw " << c.draw;
}

TEST_F(ConfigManagerTest, StoredLabelKeepsThePlayersConfigurationAndDrawsAreStored) {
    const char* doc = R"({"configs":[{"userLabel":"A","labelRatio":30,"MaxLives":1},
                                     {"userLabel":"B","labelRatio":70,"MaxLives":2}]})";
    host.Script({{200, doc}});
    for (auto [stored, draw, expected] :
         {std::tuple{"B", 0, "B"}, std::tuple{"", 10, "A"}, std::tuple{"", 30, "B"}}) {
        SCOPED_TRACE(expected);
        TearDown();
        SetUp();
        loaded.clear();
        remote.clear();
        if (*stored) engine::PlayerPrefs::SetString("userLabel", stored);
        auto& manager = ConfigManager<GameConfig>::Instance();
        manager.drawPercent = [draw = draw] { return draw; };
        Start(host.Template());
        ASSERT_TRUE(StepUntil([&] { return !remote.empty(); }));
        // A first fetch that succeeds runs both callbacks with the same configuration.
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0].getUserLabel(), expected);
        EXPECT_EQ(remote[0].getUserLabel(), expected);
        EXPECT_EQ(engine::PlayerPrefs::GetString("userLabel"), expected);
    }
}

TEST_F(ConfigManagerTest, CallbackErrorsAreLoggedAndTheLoadGoesOn) {
    host.Script({{500, ""}, {200, kRemoteDoc}});
    auto& manager = ConfigManager<GameConfig>::Instance();
    manager.AddConfigLoaded([](const GameConfig&) { throw std::runtime_error("boom"); });
    GameConfigHelper::SetonConfigLoadedEvent(
        [](const IGameConfig&) { throw std::runtime_error("helper boom"); });
    int helperRemote = 0;
    GameConfigHelper::SetonRemoteConfigLoadedEvent([&](const IGameConfig& c) {
        EXPECT_EQ(c.getUserLabel(), "R1");
        ++helperRemote;
    });
    std::vector<std::string> errors;
    int listener = engine::Log::AddListener(
        [&](const std::string& text, const std::string&, engine::LogLevel level) {
            if (level == engine::LogLevel::Error) errors.push_back(text);
        });
    Start(host.Template());
    EXPECT_TRUE(StepUntil([&] { return helperRemote == 1; }));
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(remote.size(), 1u);
    int boomLines = 0;
    for (auto& e : errors) boomLines += e.find("boom") != std::string::npos;
    EXPECT_EQ(boomLines, 2);
}

TEST_F(ConfigManagerTest, NoRemoteAddressUsesTheBuiltInCopyAndFetchesNothing) {
    auto& manager = Start("");
    Frame();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_FALSE(loaded[0].Release);
    StepFor(3);
    EXPECT_EQ(host.count(), 0);
    EXPECT_FALSE(manager.remoteLoaded);
    EXPECT_TRUE(remote.empty());
    EXPECT_EQ(engine.RoutineCount(), 0);
}

// The game's manager feeds the registered systems; a failed first fetch applies the built-in
// configuration at once and the remote one again when it arrives.
TEST_F(ConfigManagerTest, GameConfigManagerRunsTheLoadedActionsAgainForTheRemoteCopy) {
    std::vector<std::string> calls;
    std::vector<int> lives;
    auto& hooks = GameConfigManager::Hooks();
    hooks.showConfigLoad = [&] { calls.push_back("show"); };
    hooks.hideConfigLoad = [&] { calls.push_back("hide"); };
    hooks.initAd = [&](const std::vector<AdConfig>& ads, const GameConfig&) {
        ASSERT_FALSE(ads.empty());
        calls.push_back("ad:" + ads[0].adID);
    };
    hooks.startRedPacket = [&](const GameConfig&) { calls.push_back("red"); };
    hooks.copyConstants = [&](const GameConfig& c) {
        calls.push_back("constants");
        lives.push_back(c.MaxLives);
    };
    hooks.setServerUrls = [&](const std::vector<std::string>& urls) {
        calls.push_back("urls:" + std::to_string(urls.size()));
    };
    host.Script({{500, "down"}, {200, kRemoteDoc}});

    GameConfigManager* manager = GameConfigManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->Init(host.Template());
    EXPECT_EQ(calls, (std::vector<std::string>{"show"}));
    ASSERT_TRUE(StepUntil([&] { return manager->gameConfigManagerLoadDone; }));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"show", "ad:debug", "red", "constants", "urls:0", "hide"}));
    ASSERT_TRUE(StepUntil([&] { return lives.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "ad:debug", "red", "constants", "urls:0",
                                               "hide", "red", "constants", "urls:1", "hide"}));
    EXPECT_EQ(lives, (std::vector<int>{10, 9}));  // the built-in cap, then the remote one
}

TEST_F(ConfigManagerTest, DaysSinceFirstCallCountCalendarDays) {
    GameConfigManager* manager = GameConfigManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetTimeInterval(), 0);
    engine::DateTime first{.year = 2024, .month = 3, .day = 1, .hour = 23, .minute = 30};
    engine::PlayerPrefs::SetString(GameConfigManager::timeKey, engine::GeneralDateTime(first));
    engine::SetNowOverride(engine::FromLocal({.year = 2024, .month = 3, .day = 4, .hour = 1}));
    EXPECT_EQ(manager->GetTimeInterval(), 3);
    engine::SetNowOverride(std::nullopt);
}

}  // namespace
