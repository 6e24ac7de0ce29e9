// The strategy-"C" main screen: sliding notices wait for the uncovered screen and add up, a
// locked draw's notice is dropped, an ad count that raises the 100 chances shows its notice; a
// locked icon unlocks while covered and animates once; the countdown red packet counts, tells
// the seconds, claims and notices the new chances; the checker offers the slot machine once a
// priced interstitial is ready.
#include "Red3UiTestSupport.h"
#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/ui/Red3100IconPlane.h"
#include "cashRedPacket/ui/Red3ImageTipManager.h"
#include "engine/core/DateTime.h"

namespace red3test {
namespace {

constexpr const char* kAuto = "Red3AutoWindow";
constexpr const char* kTips88 = "Content/ImageTips/Tips88/TipsObj";
constexpr const char* kTips100 = "Content/ImageTips/Tips100/TipsObj";

class Red3PlanesTest : public Red3UiTest {
protected:
    void SetUp() override {
        Red3UiTest::SetUp();
        RecordToasts();
    }
    // Two frames are enough for the planes to have opened and updated once.
    bool OpenAuto() {
        vumo::uiframework::Windows::Open(kAuto);
        Step(2);
        return IsOpen(kAuto);
    }
    // A window on top stands for any cover; the planes below must hold back their notices and
    // animations while it is open.
    void Cover() {
        vumo::uiframework::Windows::Open("Red2TipsWindow",
                                         Red2TipsWindowParameterBase{.desc = "cover"});
        Advance(0.3f);
    }
    // Game time and the wall clock the countdowns read, together.
    void Live(float seconds) {
        // Seconds become whole frames at 60 a second, rounded to the nearest: 0.05 s gives 3
        // frames.
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) {
            // Kept as a double so that the fractions add up: 60 frames make 1000 ms, where whole
            // steps of 16 ms would make only 960. It is cut to an integer only when handed to the
            // clock, which is set before the frame that reads it.
            now += 1000 / 60.0;
            engine::SetNowOverride(int64_t(now));
            Step();
        }
    }
    void TearDown() override {
        // The override is global, so it is lifted here; otherwise later tests would run on a
        // stopped clock.
        engine::SetNowOverride(std::nullopt);
        Red3UiTest::TearDown();
    }
    // A fixed start in milliseconds, so the countdowns do not depend on the day the test runs. It
    // moves only in Live.
    double now = 1.7e12;
    void Uncover() {
        vumo::uiframework::Windows::Close("Red2TipsWindow");
        Step(2);
    }
};

TEST_F(Red3PlanesTest, NoticesWaitForTheUncoveredScreenAddUpAndSkipLockedDraws) {
    ASSERT_TRUE(OpenAuto());
    Cover();
    // Two requests made under the cover add up to a single notice reading +2, instead of showing
    // one after the other.
    Red3ImageTipManager::Instance().ShowTips(Red3ImageTipType::Get88Chance);
    Red3ImageTipManager::Instance().ShowTips(Red3ImageTipType::Get88Chance);
    Step(2);
    EXPECT_FALSE(Active(kAuto, kTips88));
    Uncover();
    EXPECT_TRUE(Active(kAuto, kTips88));
    EXPECT_EQ(TextOf(kAuto, std::string(kTips88) + "/Desc"), "领取在线红包,抽奖次数+2");
    Advance(2.2f);
    EXPECT_FALSE(Active(kAuto, kTips88)) << "slid in, stayed and slid back";

    Login().playerLevel = 0;
    // Level 0 is below the unlock level of 3, so the draw is locked.
    GCRegister::Instance->unlockSingleDraw.aDrawUnlockLevel = 3;
    Red3ImageTipManager::Instance().ShowTips(Red3ImageTipType::Get88Chance);
    Step(2);
    EXPECT_FALSE(Active(kAuto, kTips88)) << "a locked draw's notice is dropped";
    // Nothing is left pending, so the dropped notice cannot turn up later when the draw unlocks.
    EXPECT_EQ(Red3ImageTipManager::Instance().Pending(Red3ImageTipType::Get88Chance), 0);
}

TEST_F(Red3PlanesTest, AnAdCountThatRaisesThe100ChancesShowsItsNoticeAfterTheCoverCloses) {
    Login().singleBSurplusCount = 3;
    // The notice comes from the rise in the login's count, 3 to 4, hence "+1" in its text.
    server.Script("/ad/counting", {200, Json{{"singleBSurplusCount", 4}}.dump(), {}});
    ASSERT_TRUE(OpenAuto());
    Cover();
    CGADCount::SendStaticMessage(0.02, true, 0, 1, nullptr);
    // The new count is booked while the screen is still covered, which proves that the notice
    // waits and is not lost.
    ASSERT_TRUE(PumpUntil([&] { return Login().singleBSurplusCount == 4; }));
    Step(2);
    EXPECT_FALSE(Active(kAuto, kTips100));
    Uncover();
    EXPECT_TRUE(Active(kAuto, kTips100));
    EXPECT_EQ(TextOf(kAuto, std::string(kTips100) + "/Desc"), "观看广告成功,抽奖次数+1");
}

TEST_F(Red3PlanesTest, ALockedIconUnlocksWhileCoveredAndAnimatesOnceWhenUncovered) {
    Login().totalPassCount = 0;
    GCRegister::Instance->unlockSingleDraw.bDrawUnlockLevel = 3;
    ASSERT_TRUE(OpenAuto());
    EXPECT_TRUE(Active(kAuto, "Content/Red3100IconPlane/MainBtn"));
    EXPECT_EQ(TextOf(kAuto, "Content/Red3100IconPlane/MainBtn/LockTips"), "领取3个红包解锁");
    auto* plane = Get<Red3100IconPlane>(kAuto, "Content/Red3100IconPlane");
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->unlockAnimState, 0);
    Cover();
    Login().totalPassCount = 3;
    // Changing the field alone tells nobody; the event makes the plane compare the 3 passes with
    // the unlock level of 3.
    GlobalRedPacketManager::LoginDataEvent.BroadCastEvent();
    // The state goes from 0 while locked to 1 when the unlock waits under the cover, and to 2 once
    // the animation has been started. It does not return, so a later cover and uncover shows
    // nothing.
    EXPECT_EQ(plane->unlockAnimState, 1);
    EXPECT_FALSE(Active(kAuto, "Content/Red3100IconPlane/UnlockMask"));
    Uncover();
    EXPECT_EQ(plane->unlockAnimState, 2);
    EXPECT_TRUE(Active(kAuto, "Content/Red3100IconPlane/UnlockMask"));
    Advance(3);
    EXPECT_FALSE(Active(kAuto, "Content/Red3100IconPlane/UnlockMask"));
    Cover();
    Uncover();
    EXPECT_FALSE(Active(kAuto, "Content/Red3100IconPlane/UnlockMask")) << "only once";
}

TEST_F(Red3PlanesTest, TheCountdownPacketCountsTellsTheSecondsClaimsAndNoticesTheChances) {
    constexpr const char* kPlane = "Content/Red3CountDownRedPlane/AllObj";
    // The clock has to be fixed before the countdown is set up, so that its end is worked out from
    // the same time that Live moves on.
    engine::SetNowOverride(int64_t(now));
    Login().downTimeRed = R"({"startTime":0,"surplusTime":13,"id":1})";
    manager->InitRed3DownRedData();
    Login().singleASurplusCount = 3;
    Login().todayUsedSingleACount = 1;
    // The reply brings the next countdown of 60 s along with the money, and raises the chances
    // from 3 to 4, which gives the notice of +1 at the end.
    server.Script("/c/target/reward", {200,
                                       Json{{"singleASurplusCount", 4},
                                            {"redMoney", 0.2},
                                            {"currentMoney", 1.7},
                                            {"nextMultipleRed", 0.4},
                                            {"downTimeRed", R"({"surplusTime":60,"id":2})"}}
                                           .dump(),
                                       {}});
    ASSERT_TRUE(OpenAuto());
    ASSERT_TRUE(Active(kAuto, kPlane));
    EXPECT_EQ(TextOf(kAuto, std::string(kPlane) + "/RemainTime"), "00:13");
    Live(0.3f);
    ASSERT_TRUE(runtime->ui().Tap(Find(kAuto, std::string(kPlane) + "/MainBtn")));
    Live(0.05f);
    // After 0.35 s of the 13 there are 12.65 s left, told as 12 whole seconds. An early tap
    // answers with this toast and sends nothing.
    EXPECT_TRUE(Toasted("12秒后即可领取红包"));
    EXPECT_TRUE(server.RequestsTo("/c/target/reward").empty());
    Live(14);
    EXPECT_EQ(TextOf(kAuto, std::string(kPlane) + "/RemainTime"), "点击领取");
    ASSERT_TRUE(Tap(kAuto, std::string(kPlane) + "/MainBtn"));
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red3GetRedPacketRewardWindow"); }));
    auto sent = server.RequestsTo("/c/target/reward");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(sent[0].body)["type"], 4);
    EXPECT_EQ(TextOf("Red3GetRedPacketRewardWindow", "Panel/MoneyNum"), "0.20元");
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.7);
    EXPECT_EQ(Login().singleASurplusCount, 4);
    Live(1.1f);
    EXPECT_EQ(TextOf(kAuto, std::string(kPlane) + "/RemainTime"), "00:59") << "restarted";
    Live(2.2f);
    // The reward window covers the main screen, so the notice for the new chance can show only
    // after it is closed.
    ASSERT_TRUE(Tap("Red3GetRedPacketRewardWindow", "Panel/DelayCloseBtn"));
    Step(2);
    EXPECT_TRUE(Active(kAuto, kTips88));
    EXPECT_EQ(TextOf(kAuto, std::string(kTips88) + "/Desc"), "领取在线红包,抽奖次数+1");
}

TEST_F(Red3PlanesTest, TheCheckerOffersTheSlotMachineOnceAPricedAdIsReady) {
    // The checker looks again after 1 s, but two offers lie at least 5 s apart.
    host3.config.red3_888CheckShowInterval = 1;
    host3.config.red3_888ShowInterval = 5;
    pricedAd = false;
    ASSERT_TRUE(OpenAuto());
    Advance(3);
    EXPECT_FALSE(IsOpen("Red3TigerWheelWindow"));
    // The flag is read again by the running checker, so 1.5 s, more than one check interval, is
    // enough for the offer to appear.
    pricedAd = true;
    Advance(1.5f);
    EXPECT_TRUE(IsOpen("Red3TigerWheelWindow"));
    vumo::uiframework::Windows::Close("Red3TigerWheelWindow");
    // At most 1.5 + 3 = 4.5 s have passed since the offer opened, still under the interval of 5;
    // the next 3 s take it past that.
    Advance(3);
    EXPECT_FALSE(IsOpen("Red3TigerWheelWindow")) << "the next offer waits for the interval";
    Advance(3);
    EXPECT_TRUE(IsOpen("Red3TigerWheelWindow"));
}

}  // namespace
}  // namespace red3test
