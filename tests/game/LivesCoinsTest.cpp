/*
 * Tests the lives and coins components and the level-end helpers of GameplayConstants against real
 * preferences and a clock that the test moves by hand. The fixture puts both components on one
 * object, and the tests mostly set a count in the preferences, call a component and read the count
 * back. The due time of the next life is kept in the preferences too, so time spent closed is
 * played by moving the clock and calling Init on a new LivesSystem. Preferences, clock override
 * and constants outlive a test, so the fixture clears them at both ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "cashRedPacket/core/CGBase.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "game/CoinsSystem.h"
#include "game/EventLog.h"
#include "game/FakeAds.h"
#include "game/GameplayConstants.h"
#include "game/LivesSystem.h"

using GameBrisko::Game::Common::GameplayConstants;
using GameBrisko::Game::Common::TrackIOExpand;
namespace fs = std::filesystem;

namespace {

// Milliseconds since 1970, the unit that now, StoreDue and StoredDue share; the countdown's
// timeSpan is in seconds.
constexpr int64_t kStart = 1700000000000;  // a fixed wall clock

class LivesCoinsTest : public ::testing::Test {
protected:
    engine::Engine engine{{.manualClock = true}};
    int64_t now = kStart;
    LivesSystem* lives = nullptr;
    CoinsSystem* coins = nullptr;

    void SetUp() override {
        // Preferences, constants and clock are set before the components exist, so nothing they
        // read on creation comes from an earlier test.
        engine::PlayerPrefs::DeleteAll();
        GameplayConstants::Reset();
        engine::SetNowOverride(now);
        auto* main = engine::GameObject::Create("Main");
        lives = main->AddComponent<LivesSystem>();
        coins = main->AddComponent<CoinsSystem>();
    }
    void TearDown() override {
        // Lifts the fixed clock for the tests that follow in this process; the configuration
        // singleton below is shared in the same way.
        engine::SetNowOverride(std::nullopt);
        VumoGames::Config::ConfigManager<VumoGames::Config::GameConfig>::ResetInstance();
        GameplayConstants::Reset();
        engine::PlayerPrefs::DeleteAll();
    }
    // Wall clock and frames move together, a frame every 1.5 s.
    void Advance(double seconds) {
        // Time moves in whole frames, rounded up: Advance(15) takes 10 steps, and Advance(2) would
        // take 2 and move 3 s. The override is set again for each frame because it does not follow
        // the now field.
        for (double t = 0; t < seconds; t += 1.5) {
            now += 1500;
            engine::SetNowOverride(now);
            engine.Step(1.5f);
        }
    }
    void StoreDue(int64_t dueMs) {
        // The due time is stored as the decimal text of the binary date, not as milliseconds;
        // StoredDue reverses both steps.
        engine::PlayerPrefs::SetString("next_life_time",
                                       std::to_string(LivesSystem::ToBinaryDate(dueMs)));
    }
    int64_t StoredDue() {
        int64_t binary = 0;
        engine::ParseInt(engine::PlayerPrefs::GetString("next_life_time"), binary);
        return LivesSystem::FromBinaryDate(binary);
    }
};

TEST_F(LivesCoinsTest, DueTimeUsesThePlatformBinaryDateForm) {
    // 2020-01-01T00:00:00Z: 637134336000000000 ticks, flagged local.
    EXPECT_EQ(LivesSystem::ToBinaryDate(1577836800000), -8586237700854775808LL);
    // The local flag is the top bit, which makes the value negative: -9223372036854775808 +
    // 637134336000000000 = -8586237700854775808.
    EXPECT_EQ(LivesSystem::FromBinaryDate(-8586237700854775808LL), 1577836800000);
}

TEST_F(LivesCoinsTest, StartUpCatchUp) {
    // Each row is a stored state and what Init must make of it, with the default interval of 300
    // s. First row: due 700 s ago gives one life for the due time and two for the full intervals
    // in 700, so 3 becomes 6; the 100 s left over leave 300 - 100 = 200 on the countdown.
    struct Case {
        int lives;
        std::optional<int64_t> dueOffset;  // seconds from now
        int expected;
        std::optional<double> countdown;
    } cases[] = {
        {3, -700, 6, 200},     // one for reaching the due time, two more intervals
        {9, -100000, 10, {}},  // capped, no countdown
        {3, 120, 3, 120},      // not yet due
        {10, -700, 10, {}},    // already full
        {4, {}, 4, {}},        // no due time stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        engine::PlayerPrefs::DeleteAll();
        // A new component per row, as a second Init on the same one gives nothing more. No frame
        // is stepped in this test, so Init alone accounts for the result.
        auto* l = engine::GameObject::Create("L")->AddComponent<LivesSystem>();
        engine::PlayerPrefs::SetInt("num_lives", c.lives);
        if (c.dueOffset) StoreDue(now + *c.dueOffset * 1000);
        l->Init();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("num_lives"), c.expected);
        EXPECT_EQ(l->runningCountdown, c.countdown.has_value());
        if (c.countdown) {
            EXPECT_DOUBLE_EQ(l->timeSpan, *c.countdown);
            // The stored due time must move along with the countdown, or the next start would
            // count the same absence again.
            EXPECT_EQ(StoredDue(), now + int64_t(*c.countdown) * 1000);
        }
        int before = engine::PlayerPrefs::GetInt("num_lives");
        l->Init();  // only once
        EXPECT_EQ(engine::PlayerPrefs::GetInt("num_lives"), before);
    }
}

TEST_F(LivesCoinsTest, CountdownRefillsOneLifePerIntervalUpToTheCap) {
    GameplayConstants::MaxLives = 3;
    // Short limits keep the run small: with a cap of 3 and 30 s per life, going from 1 life to
    // full takes 60 s.
    GameplayConstants::timeToNextLife = 30;
    engine::PlayerPrefs::SetInt("num_lives", 2);
    std::vector<int> finished;
    double lastLeft = -1;
    lives->Subscribe([&](double left, int) { lastLeft = left; },
                     [&](int n) { finished.push_back(n); });
    lives->RemoveLife();
    EXPECT_EQ(LivesSystem::Lives(), 1);
    EXPECT_TRUE(lives->runningCountdown);
    EXPECT_DOUBLE_EQ(lastLeft, 30);
    Advance(15);
    // The tolerance is one 1.5 s frame plus a little, since the countdown may lag or lead the
    // clock by a frame.
    EXPECT_NEAR(lastLeft, 15, 1.6);
    EXPECT_NEAR(double(StoredDue() - now) / 1000, 15, 1.6);
    // 31.5 s in all, one frame past the 30 s interval, so the refill is seen even if it lands a
    // frame late. The next stretch leaves two frames to spare: 63 s against 60.
    Advance(16.5);
    EXPECT_EQ(LivesSystem::Lives(), 2);
    EXPECT_TRUE(lives->runningCountdown);  // the next interval
    // The second listener hears the new number of lives, once for each refill.
    EXPECT_EQ(finished, (std::vector<int>{2}));
    Advance(31.5);
    EXPECT_EQ(LivesSystem::Lives(), 3);
    EXPECT_FALSE(lives->runningCountdown);
    EXPECT_EQ(finished, (std::vector<int>{2, 3}));
    // Two more intervals at the cap must add nothing.
    Advance(60);
    EXPECT_EQ(LivesSystem::Lives(), 3);
}

TEST_F(LivesCoinsTest, AddRemoveRefillAndLevelRequirement) {
    engine::PlayerPrefs::SetInt("num_lives", 8);
    // 8 + 5 is cut to the cap of 10. The result tells whether a countdown is still needed: false
    // here at the cap, true below with 6 of 10.
    EXPECT_FALSE(lives->AddLife(5));
    EXPECT_EQ(LivesSystem::Lives(), 10);
    EXPECT_FALSE(lives->runningCountdown);
    engine::PlayerPrefs::SetInt("num_lives", 5);
    EXPECT_TRUE(lives->AddLife(1));
    EXPECT_EQ(LivesSystem::Lives(), 6);
    EXPECT_TRUE(lives->runningCountdown);
    lives->RefillLives();
    EXPECT_EQ(LivesSystem::Lives(), 10);
    EXPECT_FALSE(lives->runningCountdown);

    engine::PlayerPrefs::SetInt("num_lives", 0);
    // Removing a life at zero leaves zero and does not go negative.
    lives->RemoveLife();
    EXPECT_EQ(LivesSystem::Lives(), 0);
    EXPECT_FALSE(lives->GetCanLevelLives(4));
    engine::PlayerPrefs::SetInt("num_lives", 2);
    EXPECT_TRUE(lives->GetCanLevelLives(4));  // 1 when absent
    // The level's own entry sets the lives it needs: 2 lives meet the default of 1 but not 3.
    engine::PlayerPrefs::SetInt("num_level_4", 3);
    EXPECT_FALSE(lives->GetCanLevelLives(4));
}

TEST_F(LivesCoinsTest, GoldNeverGoesBelowZeroAndListenersHearEachChange) {
    engine::PlayerPrefs::SetInt("num_coins", 400);
    std::vector<int> heard;
    int id = coins->Subscribe([&](int n) { heard.push_back(n); });
    // Subscribing does not replay the current amount; listeners hear changes only.
    EXPECT_TRUE(heard.empty());
    coins->SpendCoins(300);
    coins->BuyCoins(20);
    // Spending 500 of 120 is not refused: the balance stops at 0, and 0 is what the listener
    // hears.
    coins->SpendCoins(500);
    EXPECT_EQ(heard, (std::vector<int>{100, 120, 0}));
    coins->Unsubscribe(id);
    coins->BuyCoins(1);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("num_coins"), 1);
}

TEST_F(LivesCoinsTest, StatePersistsAcrossARestart) {
    // The process id in the name keeps test runs at the same time from sharing a file.
    fs::path file = fs::temp_directory_path() / ("songquiz-lives-" + std::to_string(::getpid()));
    fs::remove(file);
    ASSERT_TRUE(engine::PlayerPrefs::Open(file.string()));
    engine::PlayerPrefs::SetInt("num_lives", 5);
    engine::PlayerPrefs::SetInt("num_coins", 1000);
    engine::PlayerPrefs::SetInt(GameplayConstants::TipsKey, 2);
    lives->RemoveLife();  // 4 lives, next one due in 300 s
    coins->SpendCoins(300);
    engine::PlayerPrefs::Close();

    now += 700 * 1000;  // closed for 700 s
    engine::SetNowOverride(now);
    ASSERT_TRUE(engine::PlayerPrefs::Open(file.string()));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("num_coins"), 700);
    // Read by its literal name, so a change to the value of TipsKey, which would lose players'
    // saved tips, fails here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("num_boosters_Tips"), 2);
    auto* restarted = engine::GameObject::Create("Main2")->AddComponent<LivesSystem>();
    restarted->Init();
    // Of the 700 s, 300 reach the due time and 400 remain: one full interval, and 100 s into the
    // next, which leaves 200.
    EXPECT_EQ(LivesSystem::Lives(), 6);  // 4 + 1 at the due time + 1 more interval
    EXPECT_DOUBLE_EQ(restarted->timeSpan, 200);
    engine::PlayerPrefs::Close();
    fs::remove(file);
}

TEST_F(LivesCoinsTest, LevelEndAdsEveryIntervalAndOnceOnlyTracking) {
    VumoGames::Config::GameConfig config;
    config.cpThresholdLevelIntervalMax = 3;
    config.cpThresholdLevelIntervalMin = 1;
    VumoGames::Config::ConfigManager<VumoGames::Config::GameConfig>::Instance().config = config;
    auto fakeAds = std::make_unique<gamefakes::FakeAds>();  // every ad closes at once
    // Interstitials are listed first and rewarded videos after them, so the order between the two
    // kinds is lost.
    auto ads = [] {
        std::vector<std::pair<std::string, bool>> shown;
        for (auto& placement : gamefakes::FakeAds::Shown(false))
            shown.push_back({placement, false});
        for (auto& placement : gamefakes::FakeAds::Shown(true)) shown.push_back({placement, true});
        return shown;
    };
    GameplayConstants::CopyFromConfig(config);  // money 0 is below the threshold: interval 3
    EXPECT_EQ(GameplayConstants::cpLevelInterval, 3);
    int calls = 0;
    // The action runs on all six calls, while an ad comes only on the third and the sixth.
    for (int i = 0; i < 6; ++i) GameplayConstants::CPADCount([&] { ++calls; });
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(ads(), (std::vector<std::pair<std::string, bool>>{{"OverLevel", false},
                                                                {"OverLevel", false}}));
    // A rich envelope and a high draw ask for a rewarded video; no ad still runs the action.
    vumo::cashRedPacket::CGBase::SetPlayerMoney(500.f);
    GameplayConstants::random01 = [] { return 0.9f; };
    // Puts the counter one short of the interval of 3, so the next call asks for an ad.
    GameplayConstants::currCPTime = 2;
    GameplayConstants::CPADCount([&] { ++calls; });
    EXPECT_EQ(gamefakes::FakeAds::Shown(true), std::vector<std::string>{"OverLevel"});
    gamefakes::FakeAds::Network().reward.loaded = false;  // none ready
    gamefakes::FakeAds::Network().interstitial.loaded = false;
    gamefakes::FakeAds::Network().reward.load.outcome = fakes::FakeAdAdapter::Load::Pending;
    gamefakes::FakeAds::Network().interstitial.load.outcome = fakes::FakeAdAdapter::Load::Pending;
    // Puts the counter past the larger of the two configured intervals, so this call wants an ad
    // and finds none.
    GameplayConstants::currCPTime = 5;
    GameplayConstants::CPADCount([&] { ++calls; });
    EXPECT_EQ(calls, 8);

    // Created only now, so the events of the ads above stay out of its list.
    gamefakes::EventLog events;
    GameplayConstants::TrackIOExpand(TrackIOExpand::Game_Pass_3, true);
    // With true, the first call leaves a 1 in the preferences under the event's name and this
    // repeat is dropped; with false, each call is sent.
    GameplayConstants::TrackIOExpand(TrackIOExpand::Game_Pass_3, true);
    GameplayConstants::TrackIOExpand(TrackIOExpand::Open_Cash, false);
    GameplayConstants::TrackIOExpand(TrackIOExpand::Open_Cash, false);
    EXPECT_EQ(events.names, (std::vector<std::string>{"Game_Pass_3", "Open_Cash", "Open_Cash"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Game_Pass_3"), 1);

    EXPECT_EQ(GameplayConstants::GetSongTypeName(1), "KTV热曲");
    EXPECT_EQ(GameplayConstants::GetSongTypeName(3), "网络歌曲");
    EXPECT_EQ(GameplayConstants::GetSongTypeName(4), "");
}

}  // namespace
