// The strategy-"C" reward pop-up against the fake server: the amount and the extra offer, the
// late close after 3 s, the interstitial every red3_normalCloseCPInterval late closes (kept
// across runs), the double-up through a rewarded video, and gold shown as gold.
#include "Red3UiTestSupport.h"
#include "cashRedPacket/ui/Red3GetRedPacketRewardWindow.h"

namespace red3test {
namespace {

constexpr const char* kWindow = "Red3GetRedPacketRewardWindow";

class Red3RewardWindowTest : public Red3UiTest {
protected:
    // Opens the reward through the manager, as the game does, and lets 0.3 s pass before looking
    // for the window. That time counts towards the window's 3 s, so later waits in the tests start
    // from 0.3 s.
    bool Show(double money, double extra, int bonusType = 0,
              std::function<void()> closeAction = {}) {
        bool opened = GlobalRedPacketManager::ShowGetRedPacketReward(
            money, bonusType, DoubleRewardType::GamePass, extra, std::move(closeAction), false);
        Advance(0.3f);
        return opened && IsOpen(kWindow);
    }
    // Shows a reward with an extra offer and closes it with the late close button.
    void CloseLate() {
        // An ASSERT that fails in here leaves this helper and not the calling test, which then
        // goes on with its own checks.
        ASSERT_TRUE(Show(0.5, 0.3));
        // With the 0.3 s spent in Show this makes 3.3 s, just past the moment the late close
        // appears.
        Advance(3);
        ASSERT_TRUE(Tap(kWindow, "Panel/DelayCloseBtn"));
        Advance(0.5f);
        ASSERT_FALSE(IsOpen(kWindow));
    }
};

TEST_F(Red3RewardWindowTest, ShowsTheAmountTheExtraOfferAndTheLateCloseAfterThreeSeconds) {
    int closed = 0;
    ASSERT_TRUE(Show(0.5, 0.3, 0, [&] { ++closed; }));
    EXPECT_EQ(TextOf(kWindow, "Panel/MoneyNum"), "0.50元");
    EXPECT_TRUE(Active(kWindow, "Panel/DoubleBtn"));
    EXPECT_EQ(TextOf(kWindow, "Panel/DoubleBtn/Label"), "额外0.30元");
    EXPECT_FALSE(Active(kWindow, "Panel/NormalCloseBtn"));
    // 0.3 s from Show plus 2.5 s is 2.8 s, still short of the 3 s; the next 0.3 s makes 3.1 s and
    // brings the button.
    Advance(2.5f);
    EXPECT_FALSE(Active(kWindow, "Panel/DelayCloseBtn"));
    Advance(0.3f);
    EXPECT_TRUE(Active(kWindow, "Panel/DelayCloseBtn"));
    ASSERT_TRUE(Tap(kWindow, "Panel/DelayCloseBtn"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Red3GetRedPacketRewardWindow::NormalBtnCount(), 1);
}

TEST_F(Red3RewardWindowTest, WithoutAnExtraAmountOnlyTheCloseShowsAndTheCountStays) {
    // Starting from 2 makes both mistakes visible: a close counted by error would give 3, a reset
    // would give 0.
    Red3GetRedPacketRewardWindow::SetNormalBtnCount(2);
    ASSERT_TRUE(Show(0.5, 0));
    EXPECT_TRUE(Active(kWindow, "Panel/NormalCloseBtn"));
    EXPECT_FALSE(Active(kWindow, "Panel/DoubleBtn"));
    Advance(4);
    EXPECT_FALSE(Active(kWindow, "Panel/DelayCloseBtn"));
    ASSERT_TRUE(Tap(kWindow, "Panel/NormalCloseBtn"));
    EXPECT_EQ(Red3GetRedPacketRewardWindow::NormalBtnCount(), 2);
    EXPECT_TRUE(host3.interstitials.empty());
}

// With an interval of 3 the count goes 1, 2 and then, at the third late close, back to 0 together
// with the interstitial. The interstitial's position is the name of the config field.
TEST_F(Red3RewardWindowTest, TheThirdLateCloseShowsTheInterstitialAndTheCountStartsAgain) {
    host3.config.red3_normalCloseCPInterval = 3;
    CloseLate();
    CloseLate();
    EXPECT_TRUE(host3.interstitials.empty());
    // The count is kept in the preferences, so it survives a restart.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Red3GetRedPacketRewardWindow::kNormalBtnCountKey), 2);
    CloseLate();
    ASSERT_EQ(host3.interstitials.size(), 1u);
    EXPECT_EQ(host3.interstitials[0], "red3_normalCloseCPInterval");
    EXPECT_EQ(Red3GetRedPacketRewardWindow::NormalBtnCount(), 0);
}

TEST_F(Red3RewardWindowTest, DoublingAddsTheExtraShowsItAndResetsTheCount) {
    // A count that is not 0 beforehand, so that the 0 at the end can only come from a reset.
    Red3GetRedPacketRewardWindow::SetNormalBtnCount(2);
    server.Script(
        "/c/double/reward",
        {200, Json{{"redMoney", 0.3}, {"currentMoney", 2.3}, {"bonusType", 0}}.dump(), {}});
    ASSERT_TRUE(Show(0.5, 0.3));
    Advance(3);
    ASSERT_TRUE(Tap(kWindow, "Panel/DoubleBtn"));
    ASSERT_EQ(host3.adPositions.size(), 1u);
    EXPECT_EQ(host3.adPositions[0], "DoubleRewardGamePass");
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2GetADRewardWindow"); }));
    EXPECT_FALSE(IsOpen(kWindow));
    EXPECT_EQ(TextOf("Red2GetADRewardWindow", "Panel/Desc"), "获得翻倍奖励 +0.30元");
    // The balance is the reply's currentMoney, 2.3, put in place of the fixture's 1.5; it is not
    // worked out from the amounts shown in the window.
    EXPECT_DOUBLE_EQ(Login().currentMoney, 2.3);
    EXPECT_EQ(Red3GetRedPacketRewardWindow::NormalBtnCount(), 0);
    ASSERT_EQ(server.RequestsTo("/c/double/reward").size(), 1u);
    // DoubleRewardType::GamePass travels as the number 2.
    EXPECT_EQ(Json::parse(server.RequestsTo("/c/double/reward")[0].body)["doubleType"], 2);
}

// The null balance must not be read as 0: the 1.5 set by the fixture stays, while the reward
// window opens as usual. The double button is tapped without waiting, since it does not depend on
// the 3 s of the late close.
TEST_F(Red3RewardWindowTest, ADoubleUpWithoutABalanceKeepsTheLastGoodOne) {
    server.Script(
        "/c/double/reward",
        {200, Json{{"redMoney", 0.3}, {"currentMoney", nullptr}, {"bonusType", 0}}.dump(), {}});
    ASSERT_TRUE(Show(0.5, 0.3));
    ASSERT_TRUE(Tap(kWindow, "Panel/DoubleBtn"));
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2GetADRewardWindow"); }));
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.5);
}

// Bonus type 1 selects gold, which changes the unit and drops the two decimals: 50 reads as 50金币
// where cash would read 50.00元.
TEST_F(Red3RewardWindowTest, AGoldRewardShowsAWholeNumberOfGold) {
    ASSERT_TRUE(Show(50, 20, 1));
    EXPECT_EQ(TextOf(kWindow, "Panel/MoneyNum"), "50金币");
    EXPECT_EQ(TextOf(kWindow, "Panel/DoubleBtn/Label"), "额外20金币");
}

}  // namespace
}  // namespace red3test

namespace red3test {
namespace {

using Red3ForceNativeWindowTest = Red3UiTest;

// The number shown is 3 less the whole seconds passed: 3 at 0.3 s, 1 at 2.3 s. At 3.3 s the close
// button takes over.
TEST_F(Red3ForceNativeWindowTest, CountsThreeSecondsBeforeItsCloseShowsAndThenCloses) {
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red3ForceNativeWindow"));
    Advance(0.3f);
    EXPECT_EQ(TextOf("Red3ForceNativeWindow", "Panel/DelayCloseBtn/All/Count"), "3");
    EXPECT_FALSE(Active("Red3ForceNativeWindow", "Panel/DelayCloseBtn/All/CloseBtn"));
    Advance(2.f);
    EXPECT_EQ(TextOf("Red3ForceNativeWindow", "Panel/DelayCloseBtn/All/Count"), "1");
    Advance(1.f);
    ASSERT_TRUE(Active("Red3ForceNativeWindow", "Panel/DelayCloseBtn/All/CloseBtn"));
    ASSERT_TRUE(Tap("Red3ForceNativeWindow", "Panel/DelayCloseBtn/All/CloseBtn"));
    Advance(0.5f);
    EXPECT_FALSE(IsOpen("Red3ForceNativeWindow"));
}

}  // namespace
}  // namespace red3test
