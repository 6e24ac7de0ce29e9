// The lucky wheel in the real game of a strategy-"A" player: the main screen's button, the
// signed spin request, the stop and prize of every area the server can send, the cash through
// the envelope, and the prize paid once however the window closes.
#include "app/StrategyAGame.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/RedEnvelopeTexts.h"
#include "engine/core/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/CoinsSystem.h"
#include "game/GameplayConstants.h"
#include "game/WheelWindow.h"

namespace strategya {
namespace {

// Replies are scripted under this path and requests are filtered by it, so scripts and counts
// speak of the same calls.
constexpr const char* kTurntable = "/turntable/trigger/v2";
constexpr const char* kWindow = "Windows(Clone)/WheelWindow(Clone)";

class WheelGameTest : public StrategyAGame {
protected:
    // The hook is static and the lambda that OpenWheel stores in it captures one fixture, so it is
    // cleared before a test can show a tip of its own.
    void SetUp() override {
        StrategyAGame::SetUp();
        vumo::cashRedPacket::RedPacketGlobalConfig::tipsHook = nullptr;
    }
    // Back on the main screen, the wheel opened from its button.
    void OpenWheel() {
        // The login gives the player 1.5 yuan, the balance the last test of this fixture expects
        // to find unchanged. The level has to be left again because the wheel button belongs to
        // the main screen.
        StartToFirstLevel(LoginRecord(1.5, false));
        ASSERT_TRUE(game.Tap(std::string(kQuiz) + "/Top/Back"));
        ASSERT_TRUE(
            PumpUntil([] { return GameRun::Active("MainScene(Clone)/Home/WheelButton"); }, 3));
        ASSERT_TRUE(game.Tap("MainScene(Clone)/Home/WheelButton"));
        ASSERT_TRUE(PumpUntil([] { return Shown(WindowType::WheelWindow); }, 2));
        // The window is given 0.6 s after it is shown before a test taps anything in it. The tips
        // are emptied and the hook set only then, so messages from the start of the game do not
        // count as prizes.
        game.Seconds(0.6f);
        tips.clear();
        vumo::cashRedPacket::RedPacketGlobalConfig::tipsHook = [this](const std::string& t) {
            tips.push_back(t);
        };
    }
    // The result can be null, and an ASSERT that fails in OpenWheel ends only OpenWheel, so each
    // test checks this pointer before it goes on.
    WheelWindow* Window() const {
        UIManager* windows = UIManager::Instance();
        return windows ? windows->GetWindow<WheelWindow>(WindowType::WheelWindow) : nullptr;
    }
    // Returns true as soon as the server has one more turntable request than before the tap. The
    // reply may not have been handled yet, so callers still wait on isStart or isRequest. A tap
    // the window ignores ends in false after the two-second limit.
    bool Spin() {
        const size_t before = Turns().size();
        if (!game.Tap(std::string(kWindow) + "/Panel/Wheel/SpinBtn")) return false;
        return PumpUntil([&] { return Turns().size() > before; }, 2);
    }
    std::vector<fakes::GameServer::Request> Turns() const {
        std::vector<fakes::GameServer::Request> out;
        for (const auto& r : songs.Requests())
            if (r.path == kTurntable) out.push_back(r);
        return out;
    }
    // Read from the saved preferences, so a test sees the hints that were really stored.
    int Hints() const { return engine::PlayerPrefs::GetInt(GameplayConstants::TipsKey); }
    // Builds the body of a reply: the area picks the stop and the prize, and sumCash is the
    // player's new cash total, not an amount to add.
    static std::string Turn(int areaID, double sumCash) {
        return Json{{"areaID", areaID}, {"surplusTurntableNum", 2}, {"sumCash", sumCash}}.dump();
    }
    using GameplayConstants = GameBrisko::Game::Common::GameplayConstants;
    std::vector<std::string> tips;
};

// All turns run in one open window, so the gold and the hints pile up and each case compares
// differences. The case without a spin comes last and is followed by one more turn, which shows
// that the button was freed.
TEST_F(WheelGameTest, EveryAreaStopsOnItsSegmentAndPaysItsPrize) {
    struct Case {
        int areaID;
        int stop;  // -1: no spin
        int gold, hints;
        std::string tip;
    };
    // The stop is areaID - 1 up to the last segment: area 8 and area 9 both end on stop 7. Area 2
    // adds neither gold nor hints because its prize is cash. Area 0 starts no spin.
    const std::vector<Case> cases = {
        {1, 0, 0, 2, "恭喜你获得 提示道具x2"}, {2, 1, 0, 0, "恭喜你获得 0.5元现金红包"},
        {3, 2, 0, 2, "恭喜你获得 提示道具x2"}, {4, 3, 10, 0, "恭喜你获得 金币x10"},
        {5, 4, 15, 0, "恭喜你获得 金币x15"},   {6, 5, 30, 0, "恭喜你获得 金币x30"},
        {7, 6, 0, 1, "恭喜你获得 提示道具x1"}, {8, 7, 0, 2, "恭喜你获得 提示道具x2"},
        {9, 7, 0, 2, "恭喜你获得 提示道具x2"}, {0, -1, 0, 0, ""},
    };
    OpenWheel();
    WheelWindow* wheel = Window();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(GameRun::TextOf(std::string(kWindow) + "/Panel/Wheel/Segment1/Desc"), "0.5元");
    EXPECT_EQ(GameRun::TextOf(std::string(kWindow) + "/Panel/Wheel/Segment6/Desc"),
              "<size=40>提示x1</size>");
    // The total grows by 0.5 before each reply, so area 1 brings 2.5, area 2 brings 3.0 and area 9
    // brings 6.5. No two replies share a total, and a text left over from the turn before would
    // fail.
    double cash = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areaID);
        const int gold = CoinsSystem::Coins(), hints = Hints();
        cash += 0.5;
        songs.Script(kTurntable, {200, Turn(c.areaID, cash), {}});
        tips.clear();
        ASSERT_TRUE(Spin());
        if (c.stop < 0) {
            // Spin returns when the request is recorded, so the reply gets half a second to be
            // handled before the flags are read.
            Pump(0.5f);
            EXPECT_FALSE(wheel->isStart);
            EXPECT_FALSE(wheel->isRequest) << "the button answers again";
            EXPECT_TRUE(tips.empty());
            continue;
        }
        // isStart turns true only once the reply is handled, which is why the 3.9 s below are
        // counted from here and not from the tap.
        ASSERT_TRUE(PumpUntil([&] { return wheel->isStart; }, 2));
        game.Seconds(3.9f);
        EXPECT_TRUE(wheel->isStart) << "at least four seconds of spinning";
        ASSERT_TRUE(PumpUntil([&] { return !wheel->isStart; }, 10));
        EXPECT_EQ(wheel->realIndex, c.stop);
        EXPECT_TRUE(tips.empty()) << "the prize follows the blink";
        // The wheel has stopped but nothing is paid until it has blinked; 0.85 s after the stop
        // the one tip and the prize must be there.
        game.Seconds(0.85f);
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0], c.tip);
        EXPECT_EQ(CoinsSystem::Coins() - gold, c.gold);
        EXPECT_EQ(Hints() - hints, c.hints);
        // The cash total comes with every reply, through the envelope.
        EXPECT_EQ(GameRun::TextOf("RedEnvelope(Clone)/GetCash/CashNum/Text"),
                  vumo::cashRedPacket::RedEnvelopeTexts::Get(
                      "多少钱", engine::FormatValue(float(cash), "F2")));
    }
    // An empty reply spins nothing either.
    songs.Script(kTurntable, {200, "{}", {}});
    // The reply has no areaID, which must end like area 0: the request goes out, no spin begins
    // and isRequest falls back to false.
    ASSERT_TRUE(Spin());
    Pump(0.5f);
    EXPECT_FALSE(wheel->isStart);
    EXPECT_FALSE(wheel->isRequest);

    auto request = Turns().at(0);
    EXPECT_EQ(Json::parse(request.body)["userType"], "A");
    EXPECT_TRUE(Rejections().empty()) << Rejections();  // path and signature checked there
}

TEST_F(WheelGameTest, ClosingDuringTheSpinOrTheBlinkPaysOnceAndASecondTapIsIgnored) {
    OpenWheel();
    WheelWindow* wheel = Window();
    ASSERT_NE(wheel, nullptr);
    const int gold = CoinsSystem::Coins();
    // The reply is held back for 200 ms so that the second tap falls while the request is still
    // open. The third tap below comes during the spin. Neither may send another request.
    songs.Script(kTurntable, {200, Turn(6, 3), std::chrono::milliseconds(200)});
    ASSERT_TRUE(game.Tap(std::string(kWindow) + "/Panel/Wheel/SpinBtn"));
    ASSERT_TRUE(game.Tap(std::string(kWindow) + "/Panel/Wheel/SpinBtn"));
    ASSERT_TRUE(PumpUntil([&] { return wheel->isStart; }, 2));
    ASSERT_TRUE(game.Tap(std::string(kWindow) + "/Panel/Wheel/SpinBtn"));
    Pump(0.3f);
    EXPECT_EQ(Turns().size(), 1u);
    // Closed mid-spin: the prize at once, never again.
    ASSERT_TRUE(game.Tap(std::string(kWindow) + "/Panel/CloseBtn"));
    // Checked with no time passing after the tap, so it is the close itself that pays the 30 gold
    // of area 6.
    EXPECT_EQ(CoinsSystem::Coins() - gold, 30);
    // Six seconds go past the four-second minimum of a spin, so a payout still pending from the
    // closed spin would show up here as 60 gold.
    game.Seconds(6);
    EXPECT_EQ(CoinsSystem::Coins() - gold, 30);
    EXPECT_EQ(tips, std::vector<std::string>{"恭喜你获得 金币x30"});

    // Reopened, it starts idle; closed during the blink, it pays once too.
    ASSERT_TRUE(PumpUntil([] { return !Shown(WindowType::WheelWindow); }, 2));
    if (UIManager* windows = UIManager::Instance())
        windows->ShowWindow(WindowType::WheelWindow, std::make_shared<WheelWindowData>());
    game.Seconds(0.6f);
    EXPECT_FALSE(wheel->isStart);
    // -1 means that no result is held. A result left from the closed spin could be paid a second
    // time.
    EXPECT_EQ(wheel->lastResult, -1);
    // This round uses area 8, which pays two hints, so it cannot be mixed up with the gold of the
    // first round.
    const int hints = Hints();
    songs.Script(kTurntable, {200, Turn(8, 3), {}});
    ASSERT_TRUE(Spin());
    ASSERT_TRUE(PumpUntil([&] { return wheel->isStart; }, 2));
    ASSERT_TRUE(PumpUntil([&] { return !wheel->isStart; }, 12));
    // 0.3 s lies between the stop, where nothing is paid yet, and the 0.85 s at which the first
    // test finds the prize paid.
    game.Seconds(0.3f);  // blinking
    ASSERT_TRUE(game.Tap(std::string(kWindow) + "/Panel/CloseBtn"));
    game.Seconds(1.5f);
    EXPECT_EQ(Hints() - hints, 2);
}

// A prize paid at the end of its spin is settled: neither the close button nor the next spin
// pays it again.
TEST_F(WheelGameTest, APrizePaidAtTheEndOfItsSpinIsNeverPaidAgain) {
    OpenWheel();
    WheelWindow* wheel = Window();
    ASSERT_NE(wheel, nullptr);
    const int gold = CoinsSystem::Coins();
    // Runs one whole turn, from the tap to the payout. The asserts sit in a lambda and leave only
    // the lambda, so the gold checks after each call are what notices a turn that broke off.
    auto spinToTheEnd = [&](int area) {
        songs.Script(kTurntable, {200, Turn(area, 3), {}});
        ASSERT_TRUE(Spin());
        ASSERT_TRUE(PumpUntil([&] { return wheel->isStart; }, 2));
        ASSERT_TRUE(PumpUntil([&] { return !wheel->isStart; }, 12));
        game.Seconds(1.5f);  // the blink, then the prize
    };
    spinToTheEnd(6);  // 30 gold
    EXPECT_EQ(CoinsSystem::Coins() - gold, 30);
    // The total must be 30 + 10 = 40; paying the first prize again at the start of this spin would
    // make it 70.
    spinToTheEnd(4);  // 10 gold; the first prize is not paid again before it
    EXPECT_EQ(CoinsSystem::Coins() - gold, 40);
    ASSERT_TRUE(game.Tap(std::string(kWindow) + "/Panel/CloseBtn"));
    game.Seconds(1);
    EXPECT_EQ(CoinsSystem::Coins() - gold, 40);
    // The whole list is compared, so a repeated message fails even if the gold adds up.
    EXPECT_EQ(tips, (std::vector<std::string>{"恭喜你获得 金币x30", "恭喜你获得 金币x10"}));
}

TEST_F(WheelGameTest, AFailedRequestFreesTheButtonAndABadTotalIsNotApplied) {
    OpenWheel();
    WheelWindow* wheel = Window();
    ASSERT_NE(wheel, nullptr);
    // A server error with an empty body has to clear isRequest, otherwise the window would ignore
    // the next tap and the second Spin would fail.
    songs.Script(kTurntable, {500, "", {}});
    ASSERT_TRUE(Spin());
    ASSERT_TRUE(PumpUntil([&] { return !wheel->isRequest; }, 6));
    EXPECT_FALSE(wheel->isStart);
    // Area 4 is valid while the total is negative: the wheel spins as usual, but the balance stays
    // at the 1.5 from the login.
    songs.Script(kTurntable, {200, R"({"areaID":4,"sumCash":-3})", {}});
    ASSERT_TRUE(Spin());
    ASSERT_TRUE(PumpUntil([&] { return wheel->isStart; }, 2));
    EXPECT_FLOAT_EQ(vumo::cashRedPacket::RedEnvelopeManager::GetPlayerMoney(), 1.5f);
}

// Checks the mapping alone, with no game running, including areas beyond those of the game test.
TEST(WheelOutcomeTest, AreasMapToTheirStopAndPrize) {
    struct Case {
        int areaID;
        std::optional<WheelWindow::Outcome> outcome;
    };
    // Stop and prize are separate numbers. Areas 1, 3 and 8 stop at 0, 2 and 7 but share prize 7,
    // the two hints. Areas of 0 and below have no outcome, and those above 8 are held at the last
    // stop, so 100 gives the same as 8.
    const std::vector<Case> cases = {{-2, std::nullopt}, {0, std::nullopt}, {1, {{0, 7}}},
                                     {2, {{1, 1}}},      {3, {{2, 7}}},     {4, {{3, 3}}},
                                     {8, {{7, 7}}},      {9, {{7, 7}}},     {100, {{7, 7}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areaID);
        auto outcome = WheelWindow::OutcomeOf(c.areaID);
        // Once both sides are known to agree on having a value, the early continue keeps the empty
        // ones from being dereferenced.
        ASSERT_EQ(outcome.has_value(), c.outcome.has_value());
        if (!outcome) continue;
        EXPECT_EQ(outcome->stop, c.outcome->stop);
        EXPECT_EQ(outcome->prize, c.outcome->prize);
    }
}

}  // namespace
}  // namespace strategya
