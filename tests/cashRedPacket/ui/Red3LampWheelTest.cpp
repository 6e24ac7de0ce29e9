// The strategy-"C" lamp wheels against the fake server: the 88 draw's light stops on the
// server's cell after 5 s and the ten-prize window follows with its props and money; the close
// waits while spinning; the 100 draw fills its stars; a draw cut short by a close or the
// countdown's end is paid all the same; replies of another play type and empty result lists.
#include "Red3UiTestSupport.h"
#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/ui/Red3Get100Window.h"
#include "cashRedPacket/ui/Red3Get88Window.h"
#include "cashRedPacket/ui/Red3GetTenRewardWindow.h"
#include "cashRedPacket/ui/Red3State.h"
#include "engine/ui/Image.h"

namespace red3test {
namespace {

constexpr const char* k88 = "Red3Get88Window";
constexpr const char* k100 = "Red3Get100Window";
constexpr const char* kTen = "Red3GetTenRewardWindow";

class Red3LampWheelTest : public Red3UiTest {
protected:
    // Null when there is no window manager or the window is absent or of another class. Tests
    // dereference the result directly, so they use it only while the window is known to be open.
    template <class W>
    W* Window(const char* name) {
        auto* windows = GameUIManager::Peek();
        return windows ? dynamic_cast<W*>(windows->GetUI(name)) : nullptr;
    }
    // Checks the window 0.3 s after the call, so a window that closes itself at once counts as not
    // opened.
    bool Open(const char* name) {
        vumo::uiframework::Windows::Open(name);
        Advance(0.3f);
        return IsOpen(name);
    }
    void ScriptDraw(Json reply) { server.Script(kDrawPath, {200, reply.dump(), {}}); }
    // A cell counts as lit when its Frame object is active; the light is moved by switching these
    // frames.
    bool CellLit(const char* window, int i) {
        return Active(window, "Panel/Ring/RewardList/Cell" + std::to_string(i) + "/Frame");
    }
};

TEST_F(Red3LampWheelTest, The88LightStopsOnTheServersCellAndTheTenPrizeWindowPays) {
    // Declared before the recorder that writes into it, so it is destroyed after it.
    std::vector<std::string> moneyEvents;
    auto recording = red2test::RecordMoneyChanges(moneyEvents);
    // The first prize decides where the light stops: id 15 belongs to cell 5. The second one only
    // adds a prop, and the markup in its name is there to be checked for escaping.
    ScriptDraw(DrawReply(
        100, Json::array({Prize(15, 1, 0.5, "红包0.5元"), Prize(13, 103, 3, "<b>生命</b>+3")})));
    ASSERT_TRUE(Open(k88));
    EXPECT_EQ(TextOf(k88, "Panel/Ring/Center/StartBtn/Tips"), "立即抽奖");
    EXPECT_EQ(TextOf(k88, "Panel/Ring/Center/LotteryCount"), "抽奖次数：1/1");
    EXPECT_TRUE(Active(k88, "Panel/Ring/RewardList/Cell0/Tips")) << "cell 0 is WeChat cash";
    EXPECT_TRUE(CellLit(k88, 0));
    ASSERT_TRUE(Tap(k88, "Panel/Ring/Center/StartBtn"));
    // The tap only sends the request; the light starts once the reply is in, so the time checks
    // below count from here.
    ASSERT_TRUE(PumpUntil([&] { return Window<Red3Get88Window>(k88)->spin.isStart; }));
    auto sent = server.RequestsTo(kDrawPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(sent[0].body)["playType"], 100);
    // Close does nothing while the light runs.
    ASSERT_TRUE(Tap(k88, "Panel/CloseBtn"));
    EXPECT_TRUE(IsOpen(k88));
    // The light runs for 5 s, so after 4.5 s the prize window must still be missing.
    Advance(4.5f);
    EXPECT_FALSE(IsOpen(kTen));
    ASSERT_TRUE(PumpUntil([&] { return !Window<Red3Get88Window>(k88)->spin.isStart; }, 120));
    EXPECT_TRUE(CellLit(k88, 5));
    // Together with the check above, this proves that exactly one of the eight cells is lit.
    for (int i : {0, 1, 2, 3, 4, 6, 7}) EXPECT_FALSE(CellLit(k88, i)) << i;
    // Three laps over eight cells make 3 * 8 = 24 ticks.
    EXPECT_GE(Window<Red3Get88Window>(k88)->spin.ticks, 24) << "three laps of ticks";
    EXPECT_EQ(TextOf(k88, "Panel/CashBtn/Balance"), "累计现金：20.5元/88元");
    // The login holds the new balance as soon as the light stops, but listeners hear of it only
    // after the prize window is confirmed. That is why no event is expected here and exactly one
    // further down.
    EXPECT_DOUBLE_EQ(Login().currentMoney, 2.5);
    EXPECT_TRUE(moneyEvents.empty()) << "the flight tells the balance";
    // The prize window does not come with the stop but a moment later, within 1.1 s.
    Advance(1.1f);
    ASSERT_TRUE(IsOpen(kTen));
    ASSERT_EQ(host3.props.size(), 1u);
    // Prize type 103 becomes prop 3, and the count of 3 is passed on. The money prize makes no
    // prop call, so there is one entry for two prizes.
    EXPECT_EQ(host3.props[0], std::make_pair(3, 3));
    Advance(0.5f);
    EXPECT_TRUE(Active(kTen, "Panel/RewardList/Item0"));
    EXPECT_TRUE(Active(kTen, "Panel/RewardList/Item1"));
    EXPECT_FALSE(Active(kTen, "Panel/RewardList/Item2"));
    EXPECT_EQ(TextOf(kTen, "Panel/RewardList/Item1/Desc"), "&lt;b>生命&lt;/b>+3");
    ASSERT_TRUE(Tap(kTen, "Panel/ConfirmBtn"));
    Advance(3);
    EXPECT_FALSE(IsOpen(kTen));
    EXPECT_EQ(moneyEvents.size(), 1u) << "the money flew once";
    EXPECT_EQ(host3.props.size(), 1u) << "props granted once";
    // The counts follow the reply.
    EXPECT_EQ(Login().singleASurplusCount, 12);
    // Before the first draw the text read 1/1. After it a draw costs 10 chances, so the 12 left
    // are shown against 10.
    EXPECT_EQ(TextOf(k88, "Panel/Ring/Center/LotteryCount"), "抽奖次数：12/10");
}

TEST_F(Red3LampWheelTest, TheSpinCoversThreeLapsFromWhereItLastStopped) {
    ASSERT_TRUE(Open(k88));
    Red3WheelSpin& spin = Window<Red3Get88Window>(k88)->spin;
    spin.lastResult = 5;
    // Ids run on from cell 0 without wrapping: the end is the target cell plus three laps, 2 + 3 *
    // 8 = 26. Starting at 5, the light takes 21 steps, and 26 modulo 8 is cell 2 again.
    spin.Start(12);  // cell 2
    EXPECT_EQ(spin.startId, 5);
    EXPECT_EQ(spin.endId, 26);
    spin.isStart = false;
    spin.Start(99);  // no cell has it: three laps back to cell 2
    // The start is 2 because the first Start had already noted cell 2 as the last result, although
    // its light never ran.
    EXPECT_EQ(spin.startId, 2);
    EXPECT_EQ(spin.endId, 26);
}

TEST_F(Red3LampWheelTest, DrawRulesUsedUpAndTooFewChancesSendNothing) {
    RecordToasts();
    struct Case {
        int used, surplus, today;
        const char* toast;
        bool sends;
    };
    // After the first draw 9 chances are one too few and 10 are enough. A first draw goes out even
    // with 0 chances. Having 12 chances does not help once 30 draws were made today.
    for (const Case& c : {Case{1, 9, 1, "抽奖次数不足，请领取在线红包获得抽奖次数", false},
                          Case{1, 10, 1, nullptr, true}, Case{0, 0, 0, nullptr, true},
                          Case{1, 12, 30, "今日次数已用尽", false}}) {
        SCOPED_TRACE(c.surplus);
        // Set anew for each case, since the reply to a draw changes these counts in the login.
        Login().totalUseSingleACount = c.used;
        Login().singleASurplusCount = c.surplus;
        Login().todayUsedSingleACount = c.today;
        toasts.clear();
        size_t before = server.RequestsTo(kDrawPath).size();
        ASSERT_TRUE(Open(k88));
        ASSERT_TRUE(Tap(k88, "Panel/Ring/Center/StartBtn"));
        if (c.sends) {
            ASSERT_TRUE(PumpUntil([&] { return server.RequestsTo(kDrawPath).size() > before; }));
        } else {
            // Half a second gives a wrongly sent request the time to reach the server before the
            // count is compared.
            Advance(0.5f);
            EXPECT_EQ(server.RequestsTo(kDrawPath).size(), before);
            EXPECT_TRUE(Toasted(c.toast));
        }
        if (c.today == 30) {
            EXPECT_EQ(TextOf(k88, "Panel/Ring/Center/LotteryCount"), "每日最高抽奖30次");
        }
        // Let a running draw finish before the next case.
        PumpUntil([&] { return IsOpen(kTen); }, 480);
        vumo::uiframework::Windows::Close(kTen);
        vumo::uiframework::Windows::Close(k88);
        Advance(0.5f);
    }
}

TEST_F(Red3LampWheelTest, The100StarsFillAndACloseMidSpinStillPaysTheDraw) {
    std::vector<std::string> moneyEvents;
    auto recording = red2test::RecordMoneyChanges(moneyEvents);
    Login().singleBCurLuckyStar = 12;
    ScriptDraw(DrawReply(101, Json::array({Prize(23, 102, 2, "生命+2")}), 3.0));
    ASSERT_TRUE(Open(k100));
    EXPECT_EQ(TextOf(k100, "Panel/Progress/Text"), "12/100");
    EXPECT_NEAR(Get<engine::Image>(k100, "Panel/Progress/Fill")->fillAmount, 0.12f, 1e-5);
    ASSERT_TRUE(Tap(k100, "Panel/Ring/Center/StartBtn"));
    ASSERT_TRUE(PumpUntil([&] { return Window<Red3Get100Window>(k100)->spin.isStart; }));
    EXPECT_EQ(Json::parse(server.RequestsTo(kDrawPath).at(0).body)["playType"], 101);
    // Closing in mid-spin pays the whole draw at once: balance, stars and props are checked
    // without another frame being stepped. With no prize window to confirm, the money event comes
    // here too.
    ASSERT_TRUE(Tap(k100, "Panel/CloseBtn"));
    EXPECT_FALSE(IsOpen(k100)) << "the 100 close works at any time";
    EXPECT_DOUBLE_EQ(Login().currentMoney, 3.0);
    EXPECT_DOUBLE_EQ(Login().singleBCurLuckyStar, 37);
    ASSERT_EQ(host3.props.size(), 1u);
    EXPECT_EQ(host3.props[0], std::make_pair(2, 2));
    EXPECT_EQ(moneyEvents.size(), 1u);
    // The prize window must not follow after the close, nor may the props be granted a second
    // time.
    Advance(2);
    EXPECT_FALSE(IsOpen(kTen));
    EXPECT_EQ(host3.props.size(), 1u) << "paid once";

    ScriptDraw(DrawReply(101, Json::array({Prize(23, 4, 1, "星")})));
    Login().totalUseSingleBCount = 0;
    ASSERT_TRUE(Open(k100));
    ASSERT_TRUE(Tap(k100, "Panel/Ring/Center/StartBtn"));
    // This draw runs to its end, so the bar can be read on the open window: 37 stars of 100 fill
    // 0.37 of it.
    ASSERT_TRUE(PumpUntil([&] { return IsOpen(kTen); }, 480));
    EXPECT_EQ(TextOf(k100, "Panel/Progress/Text"), "37/100");
    EXPECT_NEAR(Get<engine::Image>(k100, "Panel/Progress/Fill")->fillAmount, 0.37f, 1e-5);
}

TEST_F(Red3LampWheelTest, TheCountdownsEndClosesTheWindowAlsoWhenOpenedAfterItAndPaysTheDraw) {
    ScriptDraw(DrawReply(100, Json::array({Prize(15, 1, 0.5, "红包")}), 4.0));
    ASSERT_TRUE(Open(k88));
    ASSERT_TRUE(Tap(k88, "Panel/Ring/Center/StartBtn"));
    ASSERT_TRUE(PumpUntil([&] { return Window<Red3Get88Window>(k88)->spin.isStart; }));
    // Ends the countdown by hand in mid-spin. Unlike the close button, which waits for the light,
    // the countdown's end closes the window at once, and the draw is still paid.
    manager->red388CountData->OverTime();
    Step(2);
    EXPECT_FALSE(IsOpen(k88));
    EXPECT_DOUBLE_EQ(Login().currentMoney, 4.0);
    EXPECT_DOUBLE_EQ(Login().singleACurrentMoney, 20.5);
    // Opened after the end, it closes at once.
    vumo::uiframework::Windows::Open(k88);
    Step(2);
    EXPECT_FALSE(IsOpen(k88));
}

TEST_F(Red3LampWheelTest, AReplyOfAnotherPlayTypeOrWithoutAListDoesNotSpin) {
    struct Case {
        const char* name;
        Json reply;
        bool spins;
    };
    Json other = DrawReply(102, Json::array({Prize(15, 1, 0.5, "x")}));
    Json none = DrawReply(100, Json::array());
    // A reply with no list at all differs from one with an empty list: the first is dropped, the
    // second still spins.
    none.erase("resultAList");
    Json empty = DrawReply(100, Json::array());
    for (const Case& c : {Case{"other play type", other, false}, Case{"no list", none, false},
                          Case{"empty list", empty, true}}) {
        SCOPED_TRACE(c.name);
        // A draw counts as the first again, so each case can send no matter what chances the
        // previous reply left.
        Login().totalUseSingleACount = 0;
        ScriptDraw(c.reply);
        size_t before = server.RequestsTo(kDrawPath).size();
        ASSERT_TRUE(Open(k88));
        ASSERT_TRUE(Tap(k88, "Panel/Ring/Center/StartBtn"));
        // Waits until the request is out and its reply has been handled; only then does a light
        // that is not running mean that the reply was turned down.
        ASSERT_TRUE(PumpUntil([&] {
            return server.RequestsTo(kDrawPath).size() > before &&
                   !Window<Red3Get88Window>(k88)->isRequest;
        }));
        Step(2);
        EXPECT_EQ(Window<Red3Get88Window>(k88)->spin.isStart, c.spins);
        // Only the case that spins gets a prize window; for the others this wait runs out without
        // harm.
        PumpUntil([&] { return IsOpen(kTen); }, 480);
        vumo::uiframework::Windows::Close(kTen);
        Advance(1.5f);
        ASSERT_TRUE(Tap(k88, "Panel/CloseBtn"));
        Advance(0.5f);
        EXPECT_FALSE(IsOpen(k88)) << "the window stays closable";
    }
}

TEST_F(Red3LampWheelTest, ShortTablesMissingConstantsAndAbsurdPropCountsAreSafe) {
    // Works on a copy of the installed model, so the tables in use change only when the copy is
    // set.
    auto tables = std::make_shared<GCInitModel>(GCInitModel::gcInitModel());
    tables->singleADraw.resize(5);
    tables->constants.reset();
    GCInitModel::SetGcInitModel(tables);
    // The count of 1e12 does not fit an int and has to be capped; -3 has to be ignored. Prize 14
    // belongs to cell 4, which is still within the five rows left.
    ScriptDraw(
        DrawReply(100, Json::array({Prize(14, 101, 1e12, "道具"), Prize(13, 102, -3, "x")})));
    ASSERT_TRUE(Open(k88));
    EXPECT_EQ(Window<Red3Get88Window>(k88)->spin.CellCount(), 5u) << "only rows with a prize";
    EXPECT_FALSE(Active(k88, "Panel/Ring/RewardList/Cell5"));
    // Without the constants the daily limit reads as 0 (and nothing crashes).
    RecordToasts();
    ASSERT_TRUE(Tap(k88, "Panel/Ring/Center/StartBtn"));
    EXPECT_TRUE(Toasted("今日次数已用尽"));
    // With a limit of 0, zero draws used already reach it. Only -1 lies below the limit and lets
    // the draw go out.
    Login().todayUsedSingleACount = -1;
    ASSERT_TRUE(Tap(k88, "Panel/Ring/Center/StartBtn"));
    ASSERT_TRUE(PumpUntil([&] { return IsOpen(kTen); }, 480));
    ASSERT_EQ(host3.props.size(), 1u) << "a negative count grants nothing";
    EXPECT_EQ(host3.props[0], std::make_pair(1, Red3State::kMaxPropCount));
}

}  // namespace
}  // namespace red3test
