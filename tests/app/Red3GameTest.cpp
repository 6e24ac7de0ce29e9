// The song quiz against the servers, strategy "C", driven end to end through the real game on
// the manual clock: the strategy-"C" reward pop-up over the next level with its late close, the
// interstitial every third late close (across a restart), the double-up, the countdown red
// packet on a fresh login, the 88 draw from its icon, the slot machine offered by itself, and
// the account deletion after which the next start registers anew.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServerGameFixture.h"
#include "app/GameRun.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/ui/Red3GetRedPacketRewardWindow.h"
#include "cashRedPacket/ui/RedPacketTipsManager.h"
#include "engine/core/DateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIService.h"
#include "fakes/ClipHost.h"
#include "fakes/FakeAdAdapter.h"
#include "fakes/GameServer.h"
#include "fakes/RedPacketServer.h"
#include "framework/startup/GameConfigManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowBase.h"
#include "framework/ui/Windows.h"
#include "game/LivesSystem.h"
#include "game/SongManager.h"
#include "net/GameNetWorkManager.h"

using gametest::GameRun;
using Json = nlohmann::json;
using vumo::cashRedPacket::GlobalRedPacketManager;

namespace {

using gametest::Level;

constexpr const char* kSignKey = "red3-game-test-key";
constexpr const char* kToken = "tok-C-5150";
constexpr int64_t kPlayerId = 6160;
using gametest::kQuiz;
constexpr const char* kPassPath = "//b/signature/pass";  // the quiz's pass, every strategy
constexpr const char* kSongPath = "/song/get/song";
constexpr const char* kReward = "Red3GetRedPacketRewardWindow";
constexpr const char* kAuto = "Red3AutoWindow";

// The levels go in as text inside the JSON, so the game has to parse reservePassList separately.
// `levelId` is the level to start with.
std::string SongList(int levelId, const Json& levels) {
    return Json{{"levelId", levelId},
                {"reservePassList", levels.dump()},
                {"lifeState", 0},
                {"configMaxPassCount", 100}}
        .dump();
}

// Reply to a pass. `levelId` is the level that follows, and the reserve holds the one after it:
// passing level 1 is answered with level 2 and Level(3). `extra` is what the double button offers,
// so 0.3 shows as "额外0.30元".
std::string PassBody(int levelId, double redMoney, double extra, double currentMoney, int total) {
    return Json{{"result", 1},
                {"redMoney", redMoney},
                {"gold", 0},
                {"bonusType", 0},
                {"nextMultipleRed", extra},
                {"currentMoney", currentMoney},
                {"todayPassCount", total},
                {"totalPassCount", total},
                {"levelId", levelId},
                {"reservePassList", Json::array({Level(levelId + 1)}).dump()},
                {"lifeState", 0},
                {"errorCount", 0},
                {"singleADrawRemainTime", 3600},
                {"singleBDrawRemainTime", 3600}}
        .dump();
}

// Table A has the areas 10 to 17, each paying 0.1, except the fifth: area 14 is a prop prize of
// type 103 and amount 2, which the draw test wins as two lives. Table B has the areas 20 to 27 and
// no money prizes.
Json Tables() {
    Json a = Json::array(), b = Json::array();
    for (int i = 0; i < 8; ++i) {
        a.push_back({{"areaId", 10 + i},
                     {"bonusType", i == 4 ? 103 : 1},
                     {"bonusNum", i == 4 ? 2 : 0.1},
                     {"desc", "奖" + std::to_string(i)},
                     {"abroadDesc", ""}});
        b.push_back({{"areaId", 20 + i},
                     {"bonusType", 4},
                     {"bonusNum", 1},
                     {"desc", "星" + std::to_string(i)},
                     {"abroadDesc", ""}});
    }
    return {{"singleADraw", a},
            {"singleBDraw", b},
            {"constants",
             {{"maxSingle88DrawCount", 30},
              {"maxSingle100DrawCount", 20},
              {"maxDownRedCount", 20},
              {"maxCapsuleCount", 3},
              {"single88DrawDurationTime", 0}}}};
}

class Red3GameTest : public gametest::ServerGameFixture {
protected:
    Red3GameTest() : ServerGameFixture("red3", kSignKey) {}
    // The account sent at registration. It is a member so that a test can change it before a
    // restart. The countdown packet in it has five seconds left, which is what the countdown test
    // waits for.
    Json record = {{"id", kPlayerId},
                   {"currentMoney", 1.5},
                   {"token", kToken},
                   {"totalPassCount", 7},
                   {"maxPassId", 1},
                   {"playerLevel", 7},
                   {"singleADrawRemainTime", 3600},
                   {"singleBDrawRemainTime", 3600},
                   {"singleASurplusCount", 0},
                   {"downTimeRed", R"({"startTime":0,"surplusTime":5,"id":1})"}};
    // Changes to the configuration for a single test. Open applies it last, so it overrides the
    // values set there; it has to be assigned before StartToFirstLevel.
    std::function<void(Json&)> tweak;

    void SetUp() override { ServeFakes(40, kPlayerId); }
    void TearDown() override {
        // Back to the real clock even when a test ended early, as the override would otherwise
        // reach into the next one.
        engine::SetNowOverride(std::nullopt);
        ServerGameFixture::TearDown();
    }
    // Called for each start, so a restart is scripted again and begins at level 1 whatever
    // maxPassId the record holds.
    void ScriptLogin() {
        fakes::RedPacketServer::RegisterExtras extras;
        extras.red388Mode = extras.red3100Mode = true;
        extras.unlockSingleDraw = R"({"aDrawUnlockLevel":1,"bDrawUnlockLevel":1})";
        red.ScriptRegister("C", record.dump(), "", extras);
        red.ScriptTables("C", Tables().dump());
        songs.Script(kSongPath, {200, SongList(1, Json::array({Level(1), Level(2)})), {}});
    }
    void Open() {
        WriteOverlay([this](Json& c) {
            // Every third late close brings an interstitial, few enough for a test to reach.
            c["redPacketConfig"]["red3_normalCloseCPInterval"] = 3;
            // Keeps the slot machine from turning up by itself in tests that do not ask for it
            // through `tweak`.
            c["redPacketConfig"]["red3_888CheckShowInterval"] = 100000;
            if (tweak) tweak(c);
        });
        ServerGameFixture::Open();
    }
    // As PumpUntil, with the wall clock the countdowns read moving along with game time.
    bool LiveUntil(const std::function<bool()>& done, float maxSeconds) {
        // Sixty steps make one second of game time, so a limit of 8 means 480 frames.
        for (int i = 0; i < int(maxSeconds * 60); ++i) {
            if (done()) return true;
            // Kept as a double because a frame lasts 16.67 ms. Cutting each step to 16 would lose
            // 40 ms in every second, and the countdown would lag behind the game.
            wallMs += 1000 / 60.0;
            engine::SetNowOverride(int64_t(wallMs));
            game.Frames(1);
            // A real pause, for work that does not run on the manual clock, such as the servers'
            // replies.
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return done();
    }
    // Has to be set from the current time before LiveUntil is first used; from 0 the clock would
    // jump back to 1970.
    double wallMs = 0;
    static std::string Toast() {
        // Gives an empty string while there is no tips manager or no text, so a failed comparison
        // shows "" instead of crashing.
        auto* toast = vumo::cashRedPacket::RedPacketTipsManager::Instance();
        auto* text = toast ? toast->_tips.Get() : nullptr;
        return text ? text->text : "";
    }
    static std::string Answer(int i) {
        return std::string(kQuiz) + "/Answers/Answer" + std::to_string(i) + "/Button";
    }
    // Waits for this very level, still unanswered. Checking passID keeps the wait from ending on
    // the level just passed, which stays on screen until the next has loaded.
    bool QuizAt(int level) {
        return PumpUntil(
            [level] {
                SongManager* s = SongManager::Instance();
                return GameRun::Active(kQuiz) && s && s->curLevelData &&
                       s->curLevelData->passID == level && s->curIndex == -1;
            },
            20);
    }
    // The complaints of the red-packet server about requests it got, joined for failure messages.
    // Empty means that it refused none.
    std::string Rejections() const {
        std::string all;
        for (const auto& r : red.Rejections()) all += r + "; ";
        return all;
    }
    void StartToFirstLevel() {
        ScriptLogin();
        Open();
        ASSERT_TRUE(game.EnterMainScene());
        ASSERT_TRUE(QuizAt(1)) << Rejections();
        // The side window with the icons comes after the quiz. Tests tap in it straight away, so
        // the start is complete only once it is there.
        ASSERT_TRUE(PumpUntil([] { return Window(kAuto) != nullptr; }, 3));
    }
    // Answers level `level` right with a reward of 0.50 and an extra 0.30.
    bool PassWithReward(int level, double currentMoney) {
        // The reply is scripted before the tap that asks for it. The account starts with 7 passes,
        // so passing level 1 reports 8 in total.
        red.Script(kPassPath, {200, PassBody(level + 1, 0.5, 0.3, currentMoney, 7 + level), {}});
        // Counted before the tap, since passes of earlier levels stay in the list and would end
        // the wait at once.
        const size_t before = red.RequestsTo(kPassPath).size();
        if (!game.Tap(Answer(1))) return false;
        // The request is awaited before the window, and the result is returned so that the caller
        // can ASSERT on it and add its own message.
        return PumpUntil([&] { return red.RequestsTo(kPassPath).size() > before; }, 3) &&
               PumpUntil([] { return Window(kReward) != nullptr; }, 3);
    }
    void CloseLate() {
        // Just past the three seconds after which the late close button appears.
        Pump(3.1f);
        ASSERT_TRUE(WindowActive(kReward, "Panel/DelayCloseBtn"));
        ASSERT_TRUE(TapInWindow(kReward, "Panel/DelayCloseBtn"));
        ASSERT_TRUE(PumpUntil([] { return Window(kReward) == nullptr; }, 2));
        Pump(0.5f);  // its exit
    }
};

TEST_F(Red3GameTest, ARightAnswerShowsThePopUpOverTheNextLevelAndDoublesUp) {
    StartToFirstLevel();
    auto& net = fakes::FakeAdAdapter::Network("fakea");
    red.Script("/c/double/reward",
               {200, Json{{"redMoney", 0.3}, {"bonusType", 0}, {"currentMoney", 2.3}}.dump(), {}});
    ASSERT_TRUE(PassWithReward(1, 2.0)) << Rejections();
    EXPECT_EQ(WindowText(kReward, "Panel/MoneyNum"), "0.50元");
    EXPECT_EQ(WindowText(kReward, "Panel/DoubleBtn/Label"), "额外0.30元");
    EXPECT_FALSE(WindowActive(kReward, "Panel/DelayCloseBtn"));
    // The quiz is already on the next level underneath.
    ASSERT_TRUE(QuizAt(2));
    ASSERT_TRUE(Window(kReward) != nullptr);
    Pump(3.1f);
    EXPECT_TRUE(WindowActive(kReward, "Panel/DelayCloseBtn"));
    // Taken before the video is watched, so that only a new counting request ends the wait further
    // down.
    const size_t counts = red.RequestsTo("/ad/counting").size();
    ASSERT_TRUE(TapInWindow(kReward, "Panel/DoubleBtn"));
    // The position names the reason for the video: a reward doubled after a pass.
    EXPECT_EQ(net.reward.lastPosition, "DoubleRewardGamePass");
    ASSERT_TRUE(PumpUntil([] { return Window("Red2GetADRewardWindow") != nullptr; }, 3))
        << Rejections();
    EXPECT_EQ(WindowText("Red2GetADRewardWindow", "Panel/Desc"), "获得翻倍奖励 +0.30元");
    EXPECT_EQ(Json::parse(red.RequestsTo("/c/double/reward").at(0).body)["doubleType"], 2);
    // The balance is the one the server sent, 2.0 after the pass and 2.3 with the extra 0.3.
    EXPECT_DOUBLE_EQ(GlobalRedPacketManager::Instance()->gcNewLogin->currentMoney, 2.3);
    // The watched video is counted a second later.
    Pump(0.5f);
    // Half a second after the reward there must be no counting request yet; the wait below then
    // allows for the rest.
    EXPECT_EQ(red.RequestsTo("/ad/counting").size(), counts);
    ASSERT_TRUE(PumpUntil([&] { return red.RequestsTo("/ad/counting").size() > counts; }, 2));
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(Red3GameTest, TheThirdLateCloseShowsTheInterstitialAndTheCountSurvivesARestart) {
    StartToFirstLevel();
    auto& net = fakes::FakeAdAdapter::Network("fakea");
    // A difference is checked, because the adapter is shared and may have shown interstitials
    // before.
    const int shownBefore = net.interstitial.shows;
    ASSERT_TRUE(PassWithReward(1, 2.0));
    CloseLate();
    ASSERT_TRUE(QuizAt(2));
    ASSERT_TRUE(PassWithReward(2, 2.5));
    CloseLate();
    EXPECT_EQ(net.interstitial.shows, shownBefore);
    // Two late closes are stored as 2. The third comes after the restart, so the interstitial
    // proves that the count was read back.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(
                  vumo::cashRedPacket::Red3GetRedPacketRewardWindow::kNormalBtnCountKey),
              2);

    // Only the game is closed. The data directory stays, and with it the stored count.
    game.Close();
    record["maxPassId"] = 3;
    StartToFirstLevel();
    // Taken anew after the restart, so that an interstitial shown while starting would not be
    // mistaken for the one expected.
    const int shownAfterRestart = net.interstitial.shows;
    ASSERT_TRUE(PassWithReward(1, 3.0));
    CloseLate();
    EXPECT_EQ(net.interstitial.shows, shownAfterRestart + 1);
    EXPECT_EQ(net.interstitial.lastPosition, "red3_normalCloseCPInterval");
}

TEST_F(Red3GameTest, TheCountdownPacketRunsOnAFreshLoginAndItsClaimAddsDraws) {
    // Scripted before the start but answered only when the packet is claimed. It brings one draw
    // and the next countdown, with 600 seconds and id 2.
    red.Script("/c/target/reward", {200,
                                    Json{{"singleASurplusCount", 1},
                                         {"redMoney", 0.2},
                                         {"currentMoney", 1.7},
                                         {"nextMultipleRed", 0.4},
                                         {"downTimeRed", R"({"surplusTime":600,"id":2})"}}
                                        .dump(),
                                    {}});
    // The clock is fixed before the login. It stands still through the start, so none of the
    // packet's five seconds are used up before the plane is checked.
    wallMs = double(engine::NowMillis());
    engine::SetNowOverride(int64_t(wallMs));
    StartToFirstLevel();
    const std::string plane = "Content/Red3CountDownRedPlane/AllObj";
    ASSERT_TRUE(LiveUntil([&] { return WindowActive(kAuto, plane); }, 2))
        << "the countdown starts with the first login";
    // Compares only "00:0", which fits any rest below ten seconds, so the check does not depend on
    // the exact frame.
    EXPECT_EQ(WindowText(kAuto, plane + "/RemainTime").substr(0, 4), "00:0");
    // A tap before the time is up gives a toast with the seconds left and must not send a request.
    ASSERT_TRUE(TapInWindow(kAuto, plane + "/MainBtn"));
    EXPECT_NE(Toast().find("秒后即可领取红包"), std::string::npos) << Toast();
    EXPECT_TRUE(red.RequestsTo("/c/target/reward").empty());
    // Eight seconds of moving clock cover the five of the countdown, after which the label turns
    // into an invitation to claim.
    ASSERT_TRUE(
        LiveUntil([&] { return WindowText(kAuto, plane + "/RemainTime") == "点击领取"; }, 8));
    ASSERT_TRUE(TapInWindow(kAuto, plane + "/MainBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) != nullptr; }, 3)) << Rejections();
    EXPECT_EQ(Json::parse(red.RequestsTo("/c/target/reward").at(0).body)["type"], 4);
    EXPECT_EQ(WindowText(kReward, "Panel/MoneyNum"), "0.20元");
    Pump(3.1f);
    ASSERT_TRUE(TapInWindow(kReward, "Panel/DelayCloseBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) == nullptr; }, 2));
    // The tip about the added draw appears only after the reward window has gone.
    ASSERT_TRUE(
        PumpUntil([] { return WindowActive(kAuto, "Content/ImageTips/Tips88/TipsObj"); }, 2));
    EXPECT_EQ(WindowText(kAuto, "Content/ImageTips/Tips88/TipsObj/Desc"),
              "领取在线红包,抽奖次数+1");
}

TEST_F(Red3GameTest, The88DrawFromItsIconPaysItsPrizesAndTheSlotMachineOffersItselfOnce) {
    // Set before the start, because the configuration is written when the game opens.
    tweak = [](Json& c) {
        c["redPacketConfig"]["red3_888CheckShowInterval"] = 1;
        c["redPacketConfig"]["red3_888ShowInterval"] = 5;
        c["redPacketConfig"]["red3_888InterVideoMinPiece"] = 0.01;
    };
    // A price of 0 is below the minimum of 0.01, so the slot machine stays away while the 88 draw
    // is tested.
    fakes::FakeAdAdapter::Network("fakea").interstitial.price = 0;
    Json draw = {{"playType", 100},
                 {"currentMoney", 2.6},
                 {"singleASurplusCount", 0},
                 {"todayUsedSingleACount", 1},
                 {"totalUseSingleACount", 1},
                 {"singleACurrentMoney", 0.6},
                 {"resultAList", Json::array({{{"areaId", 14},
                                               {"bonusType", 103},
                                               {"bonusNum", 2},
                                               {"desc", "生命+2"},
                                               {"abroadDesc", ""}}})
                                     .dump()}};
    // Bound to playType 100. The slot machine uses the same path with 102 and gets its own reply
    // further down.
    red.Script("//c/play/single_draw", {{"playType", 100}}, {200, draw.dump(), {}});
    StartToFirstLevel();
    ASSERT_TRUE(
        PumpUntil([] { return WindowActive(kAuto, "Content/Red388IconPlane/MainBtn"); }, 2));
    ASSERT_TRUE(TapInWindow(kAuto, "Content/Red388IconPlane/MainBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red3Get88Window") != nullptr; }, 2));
    Pump(0.3f);
    // Starts from one life, so that the prize of two gives exactly 3 and no cap gets in the way.
    engine::PlayerPrefs::SetInt("num_lives", 1);
    ASSERT_EQ(LivesSystem::Lives(), 1);
    ASSERT_TRUE(TapInWindow("Red3Get88Window", "Panel/Ring/Center/StartBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red3GetTenRewardWindow") != nullptr; }, 9))
        << Rejections();
    EXPECT_EQ(Json::parse(red.RequestsTo("//c/play/single_draw").at(0).body)["playType"], 100);
    // The prize is area 14, the fifth entry of table A, and cells count from 0, hence Cell4.
    EXPECT_TRUE(WindowActive("Red3Get88Window", "Panel/Ring/RewardList/Cell4/Frame"));
    EXPECT_EQ(LivesSystem::Lives(), 3) << "the prop prize adds lives";
    Pump(0.5f);
    // The prize window lies over the 88 window, so it is confirmed and gone before the other one
    // is closed.
    ASSERT_TRUE(TapInWindow("Red3GetTenRewardWindow", "Panel/ConfirmBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red3GetTenRewardWindow") == nullptr; }, 2));
    Pump(0.5f);
    ASSERT_TRUE(TapInWindow("Red3Get88Window", "Panel/CloseBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red3Get88Window") == nullptr; }, 2));

    // A priced interstitial: the checker offers the slot machine by itself, once.
    fakes::FakeAdAdapter::Network("fakea").interstitial.price = 0.05;
    ASSERT_TRUE(PumpUntil([] { return Window("Red3TigerWheelWindow") != nullptr; }, 4));
    // The balance goes on from the draw: 2.6 plus the 1.05 won makes 3.65.
    Json slot = {{"playType", 102}, {"redMoney", 1.05}, {"currentMoney", 3.65}};
    red.Script("//c/play/single_draw", {{"playType", 102}}, {200, slot.dump(), {}});
    Pump(0.3f);
    ASSERT_TRUE(TapInWindow("Red3TigerWheelWindow", "Panel/StartBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red3TigerWheelWindow") == nullptr; }, 12))
        << Rejections();
    EXPECT_EQ(Toast(), "恭喜获得1.05元");
    // Starting the machine is what shows the interstitial, and its position says so.
    EXPECT_EQ(fakes::FakeAdAdapter::Network("fakea").interstitial.lastPosition,
              "StartRed3TigerWheel");
    EXPECT_DOUBLE_EQ(GlobalRedPacketManager::Instance()->gcNewLogin->currentMoney, 3.65);
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(Red3GameTest, AnAcceptedDeletionWipesThePreferencesAndTheNextStartRegistersAnew) {
    StartToFirstLevel();
    red.Script("//log/out", {200, R"({"result":true})", {}});
    int quits = 0;
    // Stands in for leaving the program, which would end the test run. It refers to the local
    // counter, so it has to be cleared before the test returns.
    GlobalRedPacketManager::quitHook = [&] { ++quits; };
    vumo::uiframework::Windows::Open("Red3LogoutWindow");
    Pump(0.4f);
    // The consent toggle is switched on first, as the deletion is only asked for with it set.
    InWindow("Red3LogoutWindow", "Panel/AgreeToggle")
        ->GetComponent<engine::Toggle>()
        ->SetIsOn(true);
    ASSERT_TRUE(TapInWindow("Red3LogoutWindow", "Panel/ConfirmBtn"));
    ASSERT_TRUE(PumpUntil([&] { return quits == 1; }, 3));
    GlobalRedPacketManager::quitHook = nullptr;
    // Without a stored player id the next start cannot continue the old account.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PlayerId"));
    game.Close();

    // The first start has registered already, so the new registration is checked as one more than
    // this.
    const size_t registrations = red.RequestsTo("/register").size();
    StartToFirstLevel();
    ASSERT_EQ(red.RequestsTo("/register").size(), registrations + 1);
    // The default of -1 tells a request without a userID from one that sends 0, which stands for a
    // player without an account.
    EXPECT_EQ(Json::parse(red.RequestsTo("/register").back().body).value("userID", -1), 0)
        << "a new player";
}

}  // namespace
