// The red-packet countdowns on the manual clock with a pinned wall clock: display formats, the
// one-second tick on countEvent, the write-back into the login record and restarts.
#include "RedPacketTestSupport.h"
#include "engine/core/DateTime.h"

namespace rptest {
namespace {

// Wall-clock milliseconds at which the tests pin the time, so that end times can be worked out
// exactly.
constexpr int64_t kStart = 1'700'000'000'000;

TEST(CountDataFormatTest, TimeSpanParts) {
    struct Case {
        CountType type;
        int64_t ms;
        const char* text;
    };
    // 3725 s are 1 h 2 min 5 s and the short format keeps only 02:05. 90061 s are 86400 + 3600 +
    // 60 + 1, one of each unit, so a part that is dropped or swapped shows. 59,999 ms give 59 s:
    // fractions are cut, not rounded.
    for (Case c : {Case{CountType::CashLottery, 3725'000, "02:05"},  // the hour is not shown
                   Case{CountType::RedRain, 59'999, "00:59"},
                   Case{CountType::OpenPackets, 90061'000, "01:01:01"},  // nor the day here
                   Case{CountType::Get88Plane, 90061'000, "1天 01:01:01"},
                   Case{CountType::Get100Plane, 4'000, "0天 00:00:04"}})
        EXPECT_EQ(CountData::RunningText(c.type, c.ms), c.text) << c.ms;
    // The end text is a fixed string with a two-digit day, unlike the running text, which writes a
    // single 0 for the day.
    EXPECT_STREQ(CountData::EndText(CountType::Get100Plane), "00天00:00:00");
    EXPECT_STREQ(CountData::EndText(CountType::OpenPackets), "00:00:00");
    EXPECT_STREQ(CountData::EndText(CountType::Red3DownRed), "00:00");

    // With the clock pinned the limits are exact. An end time equal to now is not over yet, one
    // millisecond earlier is. An end five seconds in the past shows 00:00 and not a negative time.
    engine::SetNowOverride(kStart);
    EXPECT_TRUE(GlobalRedPacketManager::DateTimeIsCountOver(kStart - 1));
    EXPECT_FALSE(GlobalRedPacketManager::DateTimeIsCountOver(kStart));
    EXPECT_EQ(GlobalRedPacketManager::GetDateTimeCountMinute(kStart - 5000), "00:00");
    EXPECT_EQ(GlobalRedPacketManager::GetDateTimeCountDay(kStart + 86'400'000), "1天 00:00:00");
    // The override is global, so it has to be taken off again for the tests that follow.
    engine::SetNowOverride(std::nullopt);
    // Millisecond 0 is midnight UTC, so hour 8 shows that the conversion uses China's time, UTC+8.
    engine::DateTime china = GlobalRedPacketManager::ConvertTimeMillis(0);
    EXPECT_EQ(china.hour, 8);
    EXPECT_EQ(china.year, 1970);
}

class CountDataTest : public RedPacketTest {
protected:
    // The clock is pinned before any timer exists, because end times are set against it. Init
    // comes before Instance is read, and the fresh login record is what the starters take their
    // seconds from.
    void SetUp() override {
        RedPacketTest::SetUp();
        engine::SetNowOverride(now);
        GlobalRedPacketManager::Init();
        manager = GlobalRedPacketManager::Instance();
        manager->gcNewLogin = std::make_shared<GCNewLogin>();
        // Each tick is copied field by field because the CountData behind the reference goes on
        // changing while the timer runs.
        sub = GlobalRedPacketManager::countEvent.Subscribe([this](const CountData& t) {
            ticks.push_back({t.countType, t.extraParams, t.countStr, t.isCountOver});
        });
    }
    void TearDown() override {
        // The event is static and the handler captures this fixture, so the subscription must end
        // before the fixture does.
        sub->Release();
        engine::SetNowOverride(std::nullopt);
        RedPacketTest::TearDown();
    }
    // One second of game time and of wall-clock time.
    void Second() {
        // The wall clock moves first, so that the tick raised during the ten steps of 0.1 s
        // already sees the new time. Game time decides when a tick comes, the wall clock how much
        // is left.
        now += 1000;
        engine::SetNowOverride(now);
        for (int i = 0; i < 10; ++i) engine->Step(0.1f);
    }
    // Several timers can report to the same list, so a test that follows one of them counts by
    // type.
    size_t TicksOf(CountType type) const {
        return size_t(std::count_if(ticks.begin(), ticks.end(),
                                    [type](const Tick& t) { return t.type == type; }));
    }

    struct Tick {
        CountType type;
        int extra;
        std::string text;
        bool over;
    };
    int64_t now = kStart;
    GlobalRedPacketManager* manager = nullptr;
    std::unique_ptr<vumo::uiframework::IRelease> sub;
    std::vector<Tick> ticks;
};

// A three-second timer ticks at 3, 2, 1 and 0, four ticks in all. At 0 the end time equals now and
// the timer still runs; only the next second passes it, sets isCountOver and ends the routine.
TEST_F(CountDataTest, TicksEverySecondWritesBackAndEnds) {
    manager->gcNewLogin->surplusCashDrawTime = 3;
    manager->InitCashLotteryData();
    ASSERT_TRUE(manager->cashLotteryData);
    ASSERT_EQ(ticks.size(), 1u);  // the first tick comes at once
    EXPECT_EQ(ticks[0].text, "00:03");
    for (int expected : {2, 1, 0}) {
        Second();
        EXPECT_EQ(manager->gcNewLogin->surplusCashDrawTime, expected);
    }
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_EQ(ticks.back().text, "00:00");
    EXPECT_FALSE(manager->cashLotteryData->isCountOver);
    Second();  // the end time is now past
    const CountData& timer = *manager->cashLotteryData;
    EXPECT_TRUE(timer.isCountOver);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.countStr, "00:00");
    EXPECT_EQ(timer.remainSeconds, 0);
    EXPECT_TRUE(ticks.back().over);
    // The count is kept so that one more second can prove the routine has stopped.
    size_t total = ticks.size();
    Second();
    EXPECT_EQ(ticks.size(), total);  // nothing after the end
    EXPECT_TRUE(Logged("初始化提现转盘抽奖数据，剩余3"));
}

TEST_F(CountDataTest, RestartKeepsOneRoutineAndZeroEndsAtOnce) {
    manager->gcNewLogin->rainWaitTime = 10;
    manager->InitRedRainData();
    // The second start only moves the end time and raises no tick, so the count stays at 1. One
    // second later 100 - 1 = 99 s are left, shown as 01:39; a second routine would have added an
    // extra tick.
    manager->gcNewLogin->rainWaitTime = 100;
    manager->InitRedRainData();  // running: the tick reads the new end next second
    EXPECT_EQ(TicksOf(CountType::RedRain), 1u);
    Second();
    EXPECT_EQ(TicksOf(CountType::RedRain), 2u);
    EXPECT_EQ(ticks.back().text, "01:39");
    EXPECT_EQ(manager->gcNewLogin->rainWaitTime, 99);

    // Zero (and a negative server value) end at once, with the end text.
    for (int64_t seconds : {int64_t(0), int64_t(-5)}) {
        manager->gcNewLogin->surplusCanMultipleWelfareTime = seconds;
        ticks.clear();
        manager->InitRed4CanMultipleWelfareTimeData();
        ASSERT_FALSE(ticks.empty());
        EXPECT_TRUE(manager->Red4CanMultipleWelfareTimeData->isCountOver);
        EXPECT_EQ(ticks.back().text, "00:00");
        // After a further second there is still exactly one tick, so the timer that ended at once
        // left no routine running.
        Second();
        EXPECT_EQ(TicksOf(CountType::Red4CanMultiWelfare), 1u);
    }
}

TEST_F(CountDataTest, CountdownPacketsFollowTheServerList) {
    // The first packet is ready from the start, which makes the red point 1. After five seconds
    // the second one reaches zero and makes it 2, while the third still has five seconds to go.
    manager->gcNewLogin->countdownTimeRedList =
        R"([{"id":1,"surplusTime":0},{"id":2,"surplusTime":5},{"id":3,"surplusTime":10}])";
    manager->InitOpenPacketDatas();
    ASSERT_EQ(manager->OpenPacketDatas.size(), 3u);
    // extraParams is the position in the list, 2 for the third entry, and not its id 3.
    EXPECT_EQ(manager->OpenPacketDatas[2]->extraParams, 2);
    EXPECT_EQ(manager->OpenPacketDatas[1]->countStr, "00:00:05");
    EXPECT_EQ(RedPointCounts::Get(Red2RedPointType::CountDownRed), 1);
    for (int i = 0; i < 5; ++i) Second();
    EXPECT_EQ(RedPointCounts::Get(Red2RedPointType::CountDownRed), 2);

    // A shorter list: its timers only, and the extras stop.
    manager->gcNewLogin->countdownTimeRedList = R"([{"id":3,"surplusTime":20}])";
    manager->InitOpenPacketDatas();
    ASSERT_EQ(manager->OpenPacketDatas.size(), 1u);
    EXPECT_EQ(RedPointCounts::Get(Red2RedPointType::CountDownRed), 0);
    // Only the one remaining timer may tick in the next second. Its position is 0 although its id
    // is 3.
    ticks.clear();
    Second();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].extra, 0);
}

TEST_F(CountDataTest, StartersNeedTheirConditions) {
    // Without a login record there are no seconds to count, and the starters must return quietly.
    manager->gcNewLogin.reset();
    manager->InitRedRainData();
    manager->InitCashChanceData();
    manager->InitRed388CountData();
    EXPECT_TRUE(ticks.empty());

    manager->gcNewLogin = std::make_shared<GCNewLogin>();
    // 90061 s is again one day, one hour, one minute and one second, which fills each part of the
    // day format.
    manager->gcNewLogin->singleADrawRemainTime = 90061;
    manager->InitRed388CountData();  // the 88 plane is not open
    EXPECT_FALSE(manager->red388CountData);
    manager->hooks.is88PlaneOpen = [] { return true; };
    manager->InitRed388CountData();
    ASSERT_TRUE(manager->red388CountData);
    EXPECT_EQ(manager->red388CountData->countStr, "1天 01:01:01");
    Second();
    EXPECT_EQ(manager->gcNewLogin->singleADrawRemainTime, 90060);

    // The 61 is surplusTime, and the tick writes 60 back into the nested record.
    manager->gcNewLogin->cashChanceData = CashChance{0, 61, 1};
    manager->InitCashChanceData();
    Second();
    EXPECT_EQ(manager->gcNewLogin->cashChanceData->surplusTime, 60);
}

}  // namespace
}  // namespace rptest
