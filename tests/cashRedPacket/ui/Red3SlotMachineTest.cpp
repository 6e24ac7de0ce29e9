// The strategy-"C" slot machine against the fake server: each play costs a priced
// interstitial, then the request leaves with play type 102 and the ad report a second later;
// the reels stop on the prize's digits and the toast tells it; without a priced ad, with the
// day's plays used or a prize the reels cannot show, nothing is drawn.
#include "Red3UiTestSupport.h"
#include "cashRedPacket/ui/Red3TigerNumRotate.h"
#include "cashRedPacket/ui/Red3TigerWheelWindow.h"

namespace red3test {
namespace {

constexpr const char* kWindow = "Red3TigerWheelWindow";
const char* const kReels[] = {"Panel/Machine/Reels/Units/Strip", "Panel/Machine/Reels/Tenths/Strip",
                              "Panel/Machine/Reels/Hundredths/Strip"};

class Red3SlotMachineTest : public Red3UiTest {
protected:
    void SetUp() override {
        Red3UiTest::SetUp();
        RecordToasts();
        CGBase::SetPlayerTotalMoney(10);
        // The cash bar the prize flies to.
        ASSERT_NE(engine::Layout::Instantiate("Prefabs/Red2CashTopPlane"), nullptr);
    }
    bool Open() {
        vumo::uiframework::Windows::Open(kWindow);
        Advance(0.3f);
        return IsOpen(kWindow);
    }
    Red3TigerNumRotate* Reel(int i) { return Get<Red3TigerNumRotate>(kWindow, kReels[i]); }
    int Shown(int i) {
        Red3TigerNumRotate* r = Reel(i);
        return r && r->Current() ? r->Current()->GetNum() : -1;
    }
    void ScriptPrize(double yuan) {
        server.Script(
            kDrawPath,
            {200, Json{{"playType", 102}, {"redMoney", yuan}, {"currentMoney", 3.2}}.dump(), {}});
    }
};

TEST_F(Red3SlotMachineTest, APlayStopsTheReelsOnThePrizesDigitsAndTellsIt) {
    struct Case {
        double yuan;
        int digits[3];
        const char* toast;
    };
    for (const Case& c :
         {Case{1.05, {1, 0, 5}, "恭喜获得1.05元"}, Case{2.35, {2, 3, 5}, "恭喜获得2.35元"},
          Case{9.99, {9, 9, 9}, "恭喜获得9.99元"}}) {
        SCOPED_TRACE(c.toast);
        toasts.clear();
        Login().todayCapsuleCount = 0;
        ScriptPrize(c.yuan);
        size_t before = server.RequestsTo(kDrawPath).size();
        ASSERT_TRUE(Open());
        EXPECT_FALSE(Red3888CheckPlane::needCheck) << "the checker pauses while it is open";
        ASSERT_TRUE(Tap(kWindow, "Panel/StartBtn"));
        ASSERT_FALSE(host3.interstitials.empty());
        EXPECT_EQ(host3.interstitials.back(), "StartRed3TigerWheel");
        ASSERT_TRUE(PumpUntil([&] { return server.RequestsTo(kDrawPath).size() > before; }));
        EXPECT_EQ(Json::parse(server.RequestsTo(kDrawPath).back().body)["playType"], 102);
        ASSERT_TRUE(PumpUntil([&] { return Reel(0) && !Reel(0)->isRotateOver(); }));
        EXPECT_FALSE(Active(kWindow, "Panel/DelayCloseBtn"));
        ASSERT_TRUE(PumpUntil(
            [&] {
                return !Reel(0) || (Reel(0)->isRotateOver() && Reel(1)->isRotateOver() &&
                                    Reel(2)->isRotateOver());
            },
            1200));
        ASSERT_TRUE(IsOpen(kWindow)) << "open while the prize flies";
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(i), c.digits[i]) << "reel " << i;
        ASSERT_TRUE(PumpUntil([&] { return !IsOpen(kWindow); }, 600));
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_TRUE(Red3888CheckPlane::needCheck);
        EXPECT_DOUBLE_EQ(Login().currentMoney, 3.2);
        EXPECT_EQ(Login().todayCapsuleCount, 1);
        for (const auto& t : toasts)
            EXPECT_EQ(t.find("Red3TigerNumRotate Error"), std::string::npos);
    }
    // The watched ad is reported a second after it closed.
    ASSERT_TRUE(PumpUntil([&] { return server.RequestsTo("/ad/counting").size() >= 3; }));
}

TEST_F(Red3SlotMachineTest, AReelMovesByTheDigitDifferencePlusItsExtraTurns) {
    ASSERT_TRUE(Open());
    Red3TigerNumRotate* reel = Reel(2);
    ASSERT_NE(reel, nullptr);
    reel->Init(3, 1, 6000);
    EXPECT_EQ(reel->showNum, 3);
    reel->DoRotate(5, nullptr);
    EXPECT_FLOAT_EQ(reel->totalMove, reel->numHeight() * (8 + 10));
    ASSERT_TRUE(PumpUntil([&] { return reel->isRotateOver(); }, 600));
    EXPECT_EQ(Shown(2), 5);
    reel->DoRotate(5, nullptr);
    EXPECT_FLOAT_EQ(reel->totalMove, reel->numHeight() * (10 + 10));
}

TEST_F(Red3SlotMachineTest, WithoutAPricedAdOrPlaysLeftOrAShowablePrizeNothingIsDrawn) {
    pricedAd = false;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Tap(kWindow, "Panel/StartBtn"));
    EXPECT_TRUE(Toasted("广告还未准备好,请稍后再试"));
    EXPECT_TRUE(host3.interstitials.empty());
    Advance(0.5f);
    EXPECT_TRUE(server.RequestsTo(kDrawPath).empty());

    pricedAd = true;
    Login().todayCapsuleCount = 3;
    ASSERT_TRUE(Tap(kWindow, "Panel/StartBtn"));
    EXPECT_TRUE(Toasted("今日次数已达上限"));
    EXPECT_TRUE(host3.interstitials.empty());

    // Three reels cannot show 10 yuan: the balance is taken, the reels stay, the close returns.
    Login().todayCapsuleCount = 0;
    ScriptPrize(10.0);
    Advance(3);
    ASSERT_TRUE(Tap(kWindow, "Panel/StartBtn"));
    ASSERT_TRUE(PumpUntil([&] { return !server.RequestsTo(kDrawPath).empty(); }));
    // The reply travels over loopback: wait for it rather than for a fixed number of frames.
    PumpUntil([&] { return Login().currentMoney == 3.2; });
    Advance(0.5f);
    EXPECT_TRUE(Reel(0)->isRotateOver());
    EXPECT_DOUBLE_EQ(Login().currentMoney, 3.2);
    EXPECT_TRUE(Active(kWindow, "Panel/DelayCloseBtn/All/CloseBtn"));
    ASSERT_TRUE(Tap(kWindow, "Panel/DelayCloseBtn/All/CloseBtn"));
    Advance(0.5f);
    EXPECT_FALSE(IsOpen(kWindow));
}

}  // namespace
}  // namespace red3test
