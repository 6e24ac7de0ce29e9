// The strategy-"B" overlay's planes in the whole game against the fakes, with the switches on:
// the wheel from its plane draws once and the server's interstitial follows the reward pop-up;
// the task and cash-progress planes follow the passes to the chance, the task plane shakes and
// opens the withdraw window; the task window hides the banner while it is open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "ServerGameFixture.h"
#include "app/GameRun.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red2TaskPlane.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "fakes/ClipHost.h"
#include "fakes/FakeAdAdapter.h"
#include "fakes/GameServer.h"
#include "fakes/RedPacketServer.h"
#include "framework/startup/GameConfigManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowBase.h"
#include "game/SongManager.h"
#include "game/SongPoolManager.h"
#include "net/GameNetWorkManager.h"

using gametest::GameRun;
using Json = nlohmann::json;
using vumo::cashRedPacket::RedPacketGlobalConfig;

namespace {

using gametest::Level;

// The fakes and the overlay have to agree on this key, so it is handed to the base fixture once.
constexpr const char* kSignKey = "planes-test-key";
constexpr int64_t kPlayerId = 6161;
using gametest::kQuiz;
constexpr const char* kPassPath = "//b/signature/pass";
constexpr const char* kSongPath = "/song/get/song";
constexpr const char* kOverlay = "Red2AutoWindow";
constexpr const char* kReward = "Red2GetCashRewardWindow";

class StrategyBPlanesGameTest : public gametest::ServerGameFixture {
protected:
    StrategyBPlanesGameTest() : ServerGameFixture("planes", kSignKey) {}

    // The last argument adjusts the game configuration for this strategy's planes; the test
    // classes need no further preparation before Start.
    void SetUp() override { ServeFakes(6, kPlayerId, gametest::OpenStrategyBPlanes); }
    static bool Shown(const std::string& name, const std::string& path) {
        return WindowActive(name, path);
    }
    static std::string TextIn(const std::string& name, const std::string& path) {
        return WindowText(name, path);
    }
    bool TapIn(const std::string& name, const std::string& path) { return TapInWindow(name, path); }
    // Into the quiz with the overlay up and the login's goal tip closed.
    void Start(int totalPassCount) {
        // Only the total of passes differs between callers. With 3 passes still needed out of 8,
        // the cash-progress plane starts at 5 of 8.
        red.ScriptRegister("B", Json{{"id", kPlayerId},
                                     {"currentMoney", 1.5},
                                     {"token", "tok-planes"},
                                     {"totalPassCount", totalPassCount},
                                     {"surplusDrawNum", 3},
                                     {"hadSign", true},
                                     {"needPassForExchangeCash", 3},
                                     {"exchangeTimeCashPassNum", 8},
                                     {"maxPassId", 1}}
                                    .dump());
        Json draws = Json::array();
        // Builds eight prizes from k: number 4 is worth 0.4 and is labelled "4元".
        for (int k = 1; k <= 8; ++k)
            draws.push_back({{"id", k},
                             {"bonusNum", 0.1 * k},
                             {"desc", engine::Str(k, "元")},
                             {"bonusType", 0}});
        // The chance needs 8 passes, so a player who starts with 7 is one pass short of it.
        red.ScriptTables("B", Json{{"newDrawPage", draws},
                                   {"cashChance", Json::array({{{"id", 1}, {"needPassCount", 8}}})}}
                                  .dump());
        // The levels are sent as JSON text inside the JSON body, so the array is dumped first and
        // then placed in the reply.
        songs.Script(kSongPath,
                     {200,
                      Json{{"levelId", 1},
                           {"reservePassList", Json::array({Level(1), Level(2), Level(3)}).dump()},
                           {"lifeState", 0},
                           {"configMaxPassCount", 100}}
                          .dump(),
                      {}});
        game.Open((dir / "data").string(), (dir / "overlay").string());
        // The hook ignores the addresses it is given and directs the game's network to the song
        // fake. It is set before the main scene is entered.
        GameConfigManager::Hooks().setServerUrls = [this](const std::vector<std::string>&) {
            GameNet::GameNetWorkManager::SetUrl(songs.BaseUrl());
        };
        ASSERT_TRUE(game.EnterMainScene());
        ASSERT_TRUE(PumpUntil([] { return Window("Red2GoalTipWindow") != nullptr; }, 15));
        game.Seconds(0.5f);
        ASSERT_TRUE(TapIn("Red2GoalTipWindow", "Panel/CloseBtn"));
        // Waits for both conditions at once: the tip is gone and the overlay window is up.
        ASSERT_TRUE(PumpUntil([] { return !Window("Red2GoalTipWindow") && Window(kOverlay); }, 3));
        game.Seconds(0.5f);
    }
    // Closes the reward pop-up once its close button shows.
    bool CloseReward() {
        // Either of two close buttons can appear, so the wait ends with whichever comes first.
        if (!PumpUntil(
                [] {
                    return Shown(kReward, "Panel/TextCloseBtn") ||
                           Shown(kReward, "Panel/ImageCloseBtn");
                },
                5))
            return false;
        // The text button is tried first and the image button only if that tap fails. Whether a
        // tap worked is judged by the window's disappearance just below.
        if (!TapIn(kReward, "Panel/TextCloseBtn")) TapIn(kReward, "Panel/ImageCloseBtn");
        if (!PumpUntil([] { return !Window(kReward); }, 3)) return false;
        game.Seconds(0.5f);  // its exit
        return true;
    }
};

TEST_F(StrategyBPlanesGameTest, TheWheelDrawsOnceAndTheServersInterstitialFollowsThePopUp) {
    // A failed ASSERT inside Start only leaves Start; this wrapper makes it end the test as well.
    ASSERT_NO_FATAL_FAILURE(Start(7));
    // The reply agrees with the prize table, area 4 and 0.4, and leaves two draws. It is queued
    // before the wheel is opened, so it is ready when the draw is requested.
    red.Script("/new/drawtrigger", {200,
                                    Json{{"areaId", 4},
                                         {"surplusDrawNum", 2},
                                         {"redMoney", 0.4},
                                         {"nextMultipleRed", 0},
                                         {"hadAdShow", 2}}
                                        .dump(),
                                    {}});
    ASSERT_TRUE(Shown(kOverlay, "Content/Red2LotteryPlane/All"));
    ASSERT_TRUE(TapIn(kOverlay, "Content/Red2LotteryPlane/All/MainBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red2LotteryWindow") != nullptr; }, 2));
    game.Seconds(0.4f);
    // The 3 is the surplusDrawNum from the login record.
    EXPECT_EQ(TextIn("Red2LotteryWindow", "Panel/RemainText"), "剩余抽奖次数:3/20");
    // Items on the wheel count from 0, so Item3 shows the fourth prize.
    EXPECT_EQ(TextIn("Red2LotteryWindow", "Panel/Wheel/Item3/Num"), "4元");
    ASSERT_TRUE(TapIn("Red2LotteryWindow", "Panel/PlayBtn"));
    // A second tap straight after the first must not start another draw; the request count below
    // has to be exactly one.
    ASSERT_TRUE(TapIn("Red2LotteryWindow", "Panel/PlayBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) != nullptr; }, 6));
    EXPECT_EQ(red.RequestsTo("/new/drawtrigger").size(), 1u);
    EXPECT_EQ(TextIn("Red2LotteryWindow", "Panel/RemainText"), "剩余抽奖次数:2/20");
    EXPECT_NE(TextIn(kReward, "Panel/OneReward/RewardNum").find("0.40"), std::string::npos)
        << TextIn(kReward, "Panel/OneReward/RewardNum");
    // Read while the pop-up is still open, so only an interstitial shown after it closes ends the
    // wait.
    const int before = fakes::FakeAdAdapter::Network("fakea").interstitial.shows;
    ASSERT_TRUE(CloseReward());
    ASSERT_TRUE(PumpUntil(
        [&] { return fakes::FakeAdAdapter::Network("fakea").interstitial.shows > before; }, 3));
    EXPECT_EQ(fakes::FakeAdAdapter::Network("fakea").interstitial.lastPosition,
              "LotteryServerCtrl");
}

TEST_F(StrategyBPlanesGameTest, TheTaskPlaneFollowsThePassesToTheChanceAndOpensTheWithdrawWindow) {
    ASSERT_NO_FATAL_FAILURE(Start(7));
    const std::string plane = "Content/Red2TaskPlane";
    // With 7 passes done and 8 needed, the text names 1 remaining.
    EXPECT_EQ(TextIn(kOverlay, plane + "/Desc"),
              engine::Format(RedPacketGlobalConfig::TaskPlaneTips01, 1));
    EXPECT_EQ(TextIn(kOverlay, plane + "/Count"), "7/<color=#FF9313>8</color>");
    // The pointer is kept and asked again after the pass, which relies on the overlay staying open
    // throughout this test.
    auto* taskPlane = InWindow(kOverlay, plane)->GetComponent<vumo::cashRedPacket::Red2TaskPlane>();
    ASSERT_NE(taskPlane, nullptr);
    EXPECT_FALSE(taskPlane->isShaking());
    // The cash-progress plane: the songs still needed, the bar at the share done.
    const std::string progress = "Content/Red2CashProgressPlane";
    EXPECT_EQ(TextIn(kOverlay, progress + "/Desc"),
              engine::Format(RedPacketGlobalConfig::CashChanceTips, 3));
    // The full bar is 320 wide and 8 - 3 = 5 of 8 passes are done, which gives 200.
    EXPECT_FLOAT_EQ(InWindow(kOverlay, progress + "/Bg/Value")->transform().sizeDelta.x,
                    320.f * 5 / 8);

    // The task window hides the banner while it is open.
    auto& net = fakes::FakeAdAdapter::Network("fakea");
    // The state is remembered rather than assumed, so the check after closing asks for the same
    // state again, shown or hidden.
    const bool bannerBefore = net.bannerShown;
    red.Script("/new/achieve", {200, Json{{"type", 2}, {"achieveList", Json::array()}}.dump(), {}});
    ASSERT_TRUE(TapIn(kOverlay, "Content/Red2TaskIconPlane/MainBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red2TaskWindow") != nullptr; }, 2));
    game.Seconds(0.4f);
    EXPECT_FALSE(net.bannerShown);
    ASSERT_TRUE(TapIn("Red2TaskWindow", "Panel/CloseBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red2TaskWindow") == nullptr; }, 2));
    game.Seconds(0.4f);
    EXPECT_EQ(net.bannerShown, bannerBefore);

    // The total of 8 takes the task plane to its goal, and needPassForExchangeCash 0 does the same
    // for the cash-progress plane. Both figures come from this reply; the planes' checks below
    // rest on it.
    red.Script(kPassPath, {200,
                           Json{{"result", 1},
                                {"redMoney", 0.5},
                                {"gold", 0},
                                {"bonusType", 0},
                                {"currentMoney", 2.0},
                                {"todayPassCount", 8},
                                {"totalPassCount", 8},
                                {"needPassForExchangeCash", 0},
                                {"hadAdShow", 0},
                                {"levelId", 2},
                                {"reservePassList", Json::array({Level(3)}).dump()},
                                {"lifeState", 0},
                                {"errorCount", 0}}
                               .dump(),
                           {}});
    // An answer is tapped only once a level is loaded and curIndex is -1.
    ASSERT_TRUE(PumpUntil(
        [] {
            SongManager* s = SongManager::Instance();
            return GameRun::Active(kQuiz) && s && s->curLevelData && s->curIndex == -1;
        },
        15));
    // Counted before the tap, so the wait below ends only with a pass request that this answer
    // caused.
    const size_t sent = red.RequestsTo(kPassPath).size();
    ASSERT_TRUE(game.Tap(std::string(kQuiz) + "/Answers/Answer0/Button"));
    ASSERT_TRUE(PumpUntil([&] { return red.RequestsTo(kPassPath).size() > sent; }, 3));
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) != nullptr; }, 5));
    EXPECT_EQ(TextIn(kOverlay, plane + "/Desc"), RedPacketGlobalConfig::TaskPlaneTips03);
    EXPECT_EQ(TextIn(kOverlay, plane + "/Count"), "8/<color=#FF9313>8</color>");
    EXPECT_TRUE(Shown(kOverlay, plane + "/Packet/Tip"));
    // The plane was still at 7 of 8; reaching the goal is what sets it shaking.
    EXPECT_TRUE(taskPlane->isShaking());
    EXPECT_EQ(TextIn(kOverlay, progress + "/Desc"),
              engine::Format(RedPacketGlobalConfig::CashChanceTips, 0));
    // No passes remain, so the bar has its full width: 320 * 8 / 8.
    EXPECT_FLOAT_EQ(InWindow(kOverlay, progress + "/Bg/Value")->transform().sizeDelta.x, 320.f);
    // The reward pop-up is closed first, so that the tap on the packet is made with the overlay
    // free of it.
    ASSERT_TRUE(CloseReward());
    ASSERT_TRUE(TapIn(kOverlay, plane + "/Packet"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red2WithdrawWindow") != nullptr; }, 2));
}

}  // namespace
