// The strategy-"B" lottery wheel and box against the fake red-packet server: the wheel shows the
// draws left, a double tap draws once, the spin ends on the drawn sector and the pop-up shows
// what the server paid; no draws left shows the tips window and sends nothing; a failed draw
// frees the button. The box claims once when the bar is filled over the top.
#include <nlohmann/json.hpp>

#include "Red2UiTestSupport.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/ui/Red2ChanceLotteryWindow.h"
#include "cashRedPacket/ui/Red2LotteryWindow.h"
#include "cashRedPacket/ui/Red2OpenBoxWindow.h"
#include "cashRedPacket/ui/Red2TaskPlane.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "fakes/RedPacketServer.h"
#include "framework/util/GameUtils.h"

namespace red2test {
namespace {

using Json = nlohmann::json;

constexpr const char* kKey = "test-sign-key";
constexpr const char* kPackage = "com.test.songquiz";
constexpr const char* kDraw = "/new/drawtrigger";
constexpr const char* kBubble = "/bubble/red";
constexpr const char* kCashDraw = "/new/cashdraw";

class Red2LotteryAndBoxTest : public Red2UiTest {
protected:
    // The base set-up comes first because ConnectTo and Login work on what it prepares. The tables
    // and the login record must be filled before a test opens a window, as the windows show their
    // values.
    void SetUp() override {
        Red2UiTest::SetUp();
        ConnectTo(server, kKey, kPackage);
        auto tables = std::make_shared<GCInitModel>();
        // Eight sectors with ids from 1: k = 0 gives id 1, 0.1 and the name "<b>0</b>", k = 2
        // gives id 3 and 0.3. The tags in the names are there to test how markup from the tables
        // is displayed.
        for (int k = 0; k < 8; ++k)
            tables->newDrawPage.push_back(
                {k + 1, 0.1 * (k + 1), "<b>" + std::to_string(k) + "</b>", 0});
        GCInitModel::SetGcInitModel(tables);
        Login().surplusDrawNum = 3;
        Login().currentMoney = 1;
    }
    std::string TextOf(const std::string& window, const std::string& path) {
        engine::Text* text = Get<engine::Text>(window, path);
        return text ? text->text : "<none>";
    }
    // Peek may give null and the wheel may be closed, so callers must be ready for a null pointer.
    // Fetch it again after each wait rather than keeping it, since the window can close in
    // between.
    Red2LotteryWindow* Wheel() {
        auto* windows = GameUIManager::Peek();
        return windows ? windows->GetUI<Red2LotteryWindow>() : nullptr;
    }
    // As a member the server exists before SetUp connects to it, and every test gets a new one, so
    // request counts start at zero.
    fakes::RedPacketServer server{kKey, kPackage};
};

// The reply is held back for 100 ms, so the second tap arrives while the first draw is still under
// way.
TEST_F(Red2LotteryAndBoxTest, ADoubleTapDrawsOnceAndTheSpinEndsOnTheDrawnSectorWithThePaidAmount) {
    server.Script(kDraw, {200,
                          Json{{"areaId", 3},
                               {"surplusDrawNum", 2},
                               {"redMoney", 0.88},
                               {"nextMultipleRed", 0},
                               {"hadAdShow", 2}}
                              .dump(),
                          std::chrono::milliseconds(100)});
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2LotteryWindow"));
    Advance(0.3f);
    EXPECT_EQ(TextOf("Red2LotteryWindow", "Panel/RemainText"), "剩余抽奖次数:3/20");
    // Only the opening "<" is replaced by "&lt;", which is enough to make the tag show as plain
    // text instead of formatting the label.
    EXPECT_EQ(TextOf("Red2LotteryWindow", "Panel/Wheel/Item0/Num"), "&lt;b>0&lt;/b>");
    engine::GameObject* play = Find("Red2LotteryWindow", "Panel/PlayBtn");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(runtime->ui().Tap(play));
    ASSERT_TRUE(runtime->ui().Tap(play));
    // isStart turns true only after the reply, because the spin needs the drawn sector. The draws
    // left already come from the reply at that point: 2 instead of 3.
    ASSERT_TRUE(PumpUntil([&] { return Wheel() && Wheel()->isStart; }));
    EXPECT_EQ(TextOf("Red2LotteryWindow", "Panel/RemainText"), "剩余抽奖次数:2/20");
    ASSERT_TRUE(Tap("Red2LotteryWindow", "Panel/CloseBtn"));  // ignored while turning
    EXPECT_TRUE(IsOpen("Red2LotteryWindow"));
    Advance(3.2f);
    ASSERT_TRUE(Wheel());
    EXPECT_FALSE(Wheel()->isStart);
    // Eight sectors take 45 degrees each. areaId 3 lies two sectors past areaId 1, so the wheel
    // stops at -2 * 45 = -90, and both the stored angle and the visible rotation must agree on it.
    EXPECT_FLOAT_EQ(Wheel()->startAngle, -90);
    EXPECT_FLOAT_EQ(Find("Red2LotteryWindow", "Panel/Wheel")->transform().localEulerZ, -90);
    ASSERT_TRUE(IsOpen("Red2GetCashRewardWindow"));
    // The amount must be the reply's 0.88. The table lists 0.3 for sector 3, so a pop-up that read
    // the table would be caught here.
    EXPECT_NE(TextOf("Red2GetCashRewardWindow", "Panel/OneReward/RewardNum").find("0.88"),
              std::string::npos)
        << TextOf("Red2GetCashRewardWindow", "Panel/OneReward/RewardNum");
    EXPECT_EQ(server.RequestsTo(kDraw).size(), 1u);
    EXPECT_EQ(Login().surplusDrawNum, 2);
    EXPECT_TRUE(server.Rejections().empty());
}

TEST_F(Red2LotteryAndBoxTest, NoDrawsLeftShowsTheTipsWindowAndSendsNothing) {
    // The count is overwritten after SetUp put 3 there, and before the window opens.
    Login().surplusDrawNum = 0;
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2LotteryWindow"));
    ASSERT_TRUE(Tap("Red2LotteryWindow", "Panel/PlayBtn"));
    Advance(0.6f);
    ASSERT_TRUE(IsOpen("Red2TipsWindow"));
    EXPECT_EQ(TextOf("Red2TipsWindow", "Panel/TipsText"), "今日抽奖次数已用尽!");
    EXPECT_TRUE(server.RequestsTo(kDraw).empty());
    ASSERT_TRUE(Wheel());
    // The refusal must leave the request flag clear, otherwise the button would stay blocked
    // although nothing was sent.
    EXPECT_FALSE(Wheel()->isRequest);
}

TEST_F(Red2LotteryAndBoxTest, AFailedDrawFreesThePlayButton) {
    server.Script(kDraw, {500, "oops", {}});
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2LotteryWindow"));
    ASSERT_TRUE(Tap("Red2LotteryWindow", "Panel/PlayBtn"));
    // Both conditions are needed. The flag alone could be clear before the request has gone out,
    // and the request alone says nothing about whether its failure has been handled.
    ASSERT_TRUE(
        PumpUntil([&] { return server.RequestsTo(kDraw).size() == 1 && !Wheel()->isRequest; }));
    EXPECT_FALSE(Wheel()->isStart);
    // The count changes only with a successful reply, so a failed draw costs the player nothing.
    EXPECT_EQ(Login().surplusDrawNum, 3);
}

TEST_F(Red2LotteryAndBoxTest, ADrawAnsweredAfterTheWheelClosedStillShowsWhatItPaid) {
    // The 400 ms delay leaves room to close the wheel while the draw is still unanswered.
    server.Script(kDraw,
                  {200, Json{{"areaId", 2}, {"surplusDrawNum", 2}, {"redMoney", 0.77}}.dump(),
                   std::chrono::milliseconds(400)});
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2LotteryWindow"));
    ASSERT_TRUE(Tap("Red2LotteryWindow", "Panel/PlayBtn"));
    // The request must have reached the server before the wheel is closed, or the test would not
    // cover a draw that is already paid for.
    ASSERT_TRUE(PumpUntil([&] { return server.RequestsTo(kDraw).size() == 1; }));
    ASSERT_TRUE(Tap("Red2LotteryWindow", "Panel/CloseBtn"));  // not turning yet: it closes
    Advance(0.3f);
    ASSERT_FALSE(IsOpen("Red2LotteryWindow"));
    // The pop-up has to open from the reply alone, since the wheel that asked no longer exists.
    // The draws left are updated on the same path.
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2GetCashRewardWindow"); }));
    EXPECT_EQ(Login().surplusDrawNum, 2);
    EXPECT_NE(TextOf("Red2GetCashRewardWindow", "Panel/OneReward/RewardNum").find("0.77"),
              std::string::npos);
}

TEST_F(Red2LotteryAndBoxTest, TapsFillTheBoxBarAndClaimItOnce) {
    // A fixed seed makes the run repeatable, and the trace prints it with any failure.
    const uint64_t seed = 4242;
    engine::Random::Seed(seed);
    SCOPED_TRACE(engine::Str("seed ", seed));
    Login().hadBoxRed = true;
    server.Script(kBubble,
                  {200, Json{{"currentMoney", 1.4}, {"redMoney", 0.4}, {"bonusType", 0}}.dump(),
                   std::chrono::milliseconds(200)});
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2OpenBoxWindow"));
    Advance(0.3f);
    engine::GameObject* box = Find("Red2OpenBoxWindow", "Panel/Box");
    ASSERT_NE(box, nullptr);
    // The number of taps that fills the bar is left open, so the loop taps until the claim shows
    // up at the server. The limit of 60 keeps a bar that never fills from hanging the test, and
    // the short sleep gives the server real time to receive the request.
    for (int i = 0; i < 60 && server.RequestsTo(kBubble).empty(); ++i) {
        runtime->ui().Tap(box);
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The reply is held for 200 ms, so these taps hit a full bar with a claim pending. None of
    // them may send a second one.
    for (int i = 0; i < 5; ++i) runtime->ui().Tap(box);  // while the claim is on the wire
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("Red2GetCashRewardWindow"); }));
    auto claims = server.RequestsTo(kBubble);
    ASSERT_EQ(claims.size(), 1u);
    // The box shares its endpoint with the red-packet bubble, and the type field tells them apart:
    // 2 is the box.
    EXPECT_EQ(Json::parse(claims[0].body)["type"], 2);
    EXPECT_FALSE(IsOpen("Red2OpenBoxWindow"));
    // Claiming clears the flag in the login record, so the same box is not offered again.
    EXPECT_FALSE(Login().hadBoxRed);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 1.4);
}

// The lit-cell lottery of the withdraw window: the countdown of the running chance, one draw,
// 5 s of light ending on the drawn cell, then the result window in the variant of the prize.
TEST_F(Red2LotteryAndBoxTest, TheCashChanceLotteryLightsTheDrawnCellAndShowsItsResult) {
    // The two rows cover the two kinds of prize. bonusType 1 pays cash: bonusNum 0.5 gives "0.50元"
    // and the balance becomes 1.5. bonusType 2 grants a withdraw chance whose amount comes from
    // cashChanceData.count, 3, not from bonusNum; that reply has no currentMoney, so the balance
    // stays at 1.
    struct Case {
        const char* name;
        Json reply;
        std::string content, button;
        double money;
    } cases[] = {
        {"cash",
         Json{{"result", true},
              {"areaId", 2},
              {"bonusType", 1},
              {"bonusNum", 0.5},
              {"currentMoney", 1.5},
              {"surplusCashDrawTime", 0},
              {"totalCashDrawCount", 1}},
         "<size=60><b>获得现金奖励0.50元</b></size>", "继续猜歌闯关", 1.5},
        {"chance",
         Json{{"result", true},
              {"areaId", 5},
              {"bonusType", 2},
              {"bonusNum", 0},
              {"cashChanceData", {{"startTime", 0}, {"surplusTime", 600}, {"count", 3}}},
              {"surplusCashDrawTime", 0},
              {"totalCashDrawCount", 2}},
         "<size=60><b>获得3.00元的提现机会!</b></size>", "去提现", 1},
    };
    auto tables = std::make_shared<GCInitModel>();
    // Ids start at 0 here, unlike those of the wheel. Odd cells get type 2 and even ones type 1,
    // which is why Cell1 is checked for the title "提现".
    for (int i = 0; i < 8; ++i)
        tables->cashDrawPage.push_back({i, i % 2 ? 2 : 1, 0.5, "<i>" + std::to_string(i) + "</i>"});
    GCInitModel::SetGcInitModel(tables);
    // This is the 4 that appears in the "还差4首歌" line of both results.
    Login().needPassForExchangeCash = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reply of the previous row set the remaining time to 0, so every row sets it again.
        // 300 seconds show as 05:00.
        Login().surplusCashDrawTime = 300;
        // The countdown is started from surplusCashDrawTime, so this call has to follow the
        // assignment above.
        manager->InitCashLotteryData();
        Login().currentMoney = 1;
        server.Script(kCashDraw, {200, c.reply.dump(), std::chrono::milliseconds(50)});
        ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2ChanceLotteryWindow",
                                                     Red2ChanceLotteryParams{.type = 1}));
        Advance(0.3f);
        EXPECT_TRUE(Active("Red2ChanceLotteryWindow", "Panel/Tips"));
        EXPECT_NE(TextOf("Red2ChanceLotteryWindow", "Panel/Tips/Text").find("剩余 05:00"),
                  std::string::npos)
            << TextOf("Red2ChanceLotteryWindow", "Panel/Tips/Text");
        EXPECT_EQ(TextOf("Red2ChanceLotteryWindow", "Panel/Ring/Cell1/Money"), "&lt;i>1&lt;/i>");
        EXPECT_EQ(TextOf("Red2ChanceLotteryWindow", "Panel/Ring/Cell1/Title"), "提现");
        EXPECT_FALSE(Active("Red2ChanceLotteryWindow", "Panel/Ring/Cell0/Chose"));
        ASSERT_TRUE(Tap("Red2ChanceLotteryWindow", "Panel/Ring/StartBtn"));
        // The second tap must be swallowed. The total of two requests after the loop, one for each
        // row, proves it.
        ASSERT_TRUE(Tap("Red2ChanceLotteryWindow", "Panel/Ring/StartBtn"));
        auto* windows = GameUIManager::Peek();
        ASSERT_TRUE(PumpUntil([&] {
            // The window is looked up on every poll, so the check also copes with it being absent.
            auto* w = windows->GetUI<Red2ChanceLotteryWindow>();
            return w && w->isStart;
        }));
        ASSERT_TRUE(Tap("Red2ChanceLotteryWindow", "Panel/CloseBtn"));  // ignored while lit
        EXPECT_TRUE(IsOpen("Red2ChanceLotteryWindow"));
        const int drawn = c.reply["areaId"].get<int>();
        auto* lit = windows->GetUI<Red2ChanceLotteryWindow>();
        EXPECT_EQ(lit->lastResult, drawn);
        // endId counts on across laps, so the remainder gives the cell where the light stops. With
        // 8 cells and cell 2 drawn, two laps give 2 * 8 + 2 = 18, and 18 % 8 = 2.
        EXPECT_EQ(lit->endId % int(lit->CellCount()), drawn);  // two to four laps, then the cell
        Advance(4.4f);
        Advance(0.5f);
        ASSERT_TRUE(IsOpen("Red2OtherRewardWindow"));
        // The result replaces the lottery window, so the next row opens a new one.
        EXPECT_FALSE(IsOpen("Red2ChanceLotteryWindow"));
        EXPECT_EQ(TextOf("Red2OtherRewardWindow", "Panel/Content"),
                  c.content + "\n<color=#A3590B>距离下次提现机会,还差4首歌</color>");
        EXPECT_EQ(TextOf("Red2OtherRewardWindow", "Panel/ConfirmBtn/Label"), c.button);
        EXPECT_DOUBLE_EQ(Login().currentMoney, c.money);
        EXPECT_EQ(Login().totalCashDrawCount, c.reply["totalCashDrawCount"].get<int>());
        ASSERT_TRUE(Tap("Red2OtherRewardWindow", "Panel/ConfirmBtn"));
        Advance(0.4f);
        EXPECT_FALSE(IsOpen("Red2OtherRewardWindow"));
    }
    EXPECT_EQ(server.RequestsTo(kCashDraw).size(), 2u);
    // The chance granted in the second row is kept in the login record. The null check must stay
    // ahead of the access to count.
    ASSERT_TRUE(Login().cashChanceData);
    EXPECT_DOUBLE_EQ(Login().cashChanceData->count, 3);
}

TEST_F(Red2LotteryAndBoxTest, TheTurntableHidesTheCountdownAndARefusedDrawReturnsToIdle) {
    auto tables = std::make_shared<GCInitModel>();
    // Six prizes fill Cell0 to Cell5, so Cell6 is the first one that has to be hidden.
    for (int i = 0; i < 6; ++i) tables->dTurntableTemplate.push_back({1, 0.2, "x"});
    GCInitModel::SetGcInitModel(tables);
    // The refusal comes as result false inside a successful HTTP answer, so it takes a different
    // path from the 500 of a failed draw.
    server.Script("/d/turntable", {200, Json{{"result", false}, {"areaID", 1}}.dump(), {}});
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2ChanceLotteryWindow",
                                                 Red2ChanceLotteryParams{.type = 2}));
    Advance(0.3f);
    EXPECT_FALSE(Active("Red2ChanceLotteryWindow", "Panel/Tips"));
    EXPECT_FALSE(Active("Red2ChanceLotteryWindow", "Panel/Ring/Cell6"));  // six prizes only
    ASSERT_TRUE(Tap("Red2ChanceLotteryWindow", "Panel/Ring/StartBtn"));
    auto* windows = GameUIManager::Peek();
    // The request counts under either spelling of the path, so the check does not depend on how
    // the base address and the path are joined.
    ASSERT_TRUE(PumpUntil([&] {
        return !server.RequestsTo("//d/turntable").empty() ||
               !server.RequestsTo("/d/turntable").empty();
    }));
    // After a refusal the flag must clear without the light ever starting, and the close button
    // must work again.
    ASSERT_TRUE(PumpUntil([&] { return !windows->GetUI<Red2ChanceLotteryWindow>()->isRequest; }));
    EXPECT_FALSE(windows->GetUI<Red2ChanceLotteryWindow>()->isStart);
    ASSERT_TRUE(Tap("Red2ChanceLotteryWindow", "Panel/CloseBtn"));
    Advance(0.4f);
    EXPECT_FALSE(IsOpen("Red2ChanceLotteryWindow"));
}

// The text is compared with the configuration constant itself, so a new wording needs no change
// here.
TEST_F(Red2LotteryAndBoxTest, TheRulesWindowShowsTheExplanation) {
    ASSERT_TRUE(vumo::uiframework::Windows::Open("Red2CashLotteryExplainWindow"));
    Advance(0.3f);
    EXPECT_EQ(TextOf("Red2CashLotteryExplainWindow", "Panel/Desc"),
              RedPacketGlobalConfig::Red2LotteryExplainDesc);
    ASSERT_TRUE(Tap("Red2CashLotteryExplainWindow", "Panel/CloseBtn"));
    Advance(0.4f);
    EXPECT_FALSE(IsOpen("Red2CashLotteryExplainWindow"));
}

// Compute needs no runtime or server, so this is a plain test without the fixture.
TEST(Red2TaskPlaneTest, TheTargetIsTheCumulativePassesOfTheNextChance) {
    struct Case {
        int drawn, running, passes, target, done;
    } cases[] = {{2, 0, 12, 60, 12}, {5, 0, 0, 150, 0}, {3, 1, 70, 60, 60}, {0, 0, 3, 10, 3}};
    // The target adds up the table {10, 20, 30} through the next chance, repeating the last entry
    // beyond its end. 2 drawn aims at the third: 10 + 20 + 30 = 60. 5 drawn aims at the sixth: 60
    // + 3 * 30 = 150. A running chance takes one off, so 3 drawn with 1 running is 60 again, and
    // the 70 passes are capped to 60.
    for (const Case& c : cases) {
        auto p = Red2TaskPlane::Compute(c.drawn, c.running, c.passes, {10, 20, 30});
        EXPECT_EQ(p.target, c.target) << c.drawn << " drawn";
        EXPECT_EQ(p.done, c.done) << c.drawn << " drawn";
    }
    EXPECT_EQ(Red2TaskPlane::Compute(1, 0, 5, {}).target, 0);  // no table: no target
}

}  // namespace
}  // namespace red2test
