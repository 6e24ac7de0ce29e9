// The song quiz against the servers, strategy "B", driven end to end through the real game on
// the manual clock: registration and login with the fake red-packet server, the song list from
// the fake game server, clips from the fake clip host, answers judged by the red-packet server,
// the strategy-"B" reward pop-up with its doubling video through the fake ad network.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServerGameFixture.h"
#include "analytics/DataTracker.h"
#include "analytics/DataTrackingManager.h"
#include "app/GameRun.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/ui/Red2CashTopPlane.h"
#include "cashRedPacket/ui/Red2WithdrawItem.h"
#include "cashRedPacket/ui/RedPacketTipsManager.h"
#include "engine/android/AndroidBridge.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "engine/web/Network.h"
#include "fakes/ClipHost.h"
#include "fakes/FakeAdAdapter.h"
#include "fakes/GameServer.h"
#include "fakes/RedPacketServer.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "framework/gameui/UIManager.h"
#include "framework/startup/GameConfigManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowBase.h"
#include "framework/ui/Windows.h"
#include "game/LivesSystem.h"
#include "game/Main.h"
#include "game/SongManager.h"
#include "game/SongPoolManager.h"
#include "game/effects/PaoMaDengManager.h"
#include "net/GameNetWorkManager.h"
#include "support/WindowStandIns.h"

using gametest::GameRun;
using gametest::ReadFile;
using gametest::WriteFile;
using Json = nlohmann::json;
using vumo::cashRedPacket::GlobalRedPacketManager;

namespace {

using gametest::CashBar;

constexpr const char* kSignKey = "server-game-test-key";
constexpr const char* kToken = "tok-GAME4-7e31";
constexpr int64_t kPlayerId = 5150;
using gametest::kQuiz;
constexpr const char* kPassPath = "//b/signature/pass";
constexpr const char* kSongPath = "/song/get/song";
constexpr const char* kReward = "Red2GetCashRewardWindow";

// One level of a reserve list, its clip named after the level.
Json Level(int id, const std::vector<std::string>& names) {
    // ServeFakes(6, ...) puts "clip1" to "clip6" on the clip host, so ids 1 to 6 name a clip that
    // can be fetched.
    return {
        {"passID", id}, {"fileName", "clip" + std::to_string(id)}, {"names", names}, {"type", 1}};
}

std::string SongList(int levelId, const Json& levels, int lifeState = 0) {
    // The level list travels as JSON text inside JSON: levels.dump() turns the array into a
    // string, and the outer dump escapes it. An array placed here directly would change the type
    // of the field the game reads.
    return Json{{"levelId", levelId},
                {"reservePassList", levels.dump()},
                {"lifeState", lifeState},
                {"configMaxPassCount", 100}}
        .dump();
}

// The red-packet server's verdict on one answer. The defaults describe a right answer to level 1
// that pays 0.5, brings the balance to 2.0 and sends the player to level 2. A test overrides what
// its case needs: result 0 is a wrong answer, result 2 skips the level, and lifeState 3 leads to
// the end letter. totalPassCount 8 is one more than the 7 of the scripted login.
struct Pass {
    int result = 1;
    double redMoney = 0.5;
    double currentMoney = 2.0;
    int totalPassCount = 8;
    int levelId = 2;
    Json levels = Json::array();
    int lifeState = 0;
    int errorCount = 0;
    int hadAdShow = 0;

    // totalPassCount fills both the daily and the total count. needPassForExchangeCash is fixed at
    // 5; the login record does not carry that field, so the watchdog test can take a 5 in the
    // account as proof that a pass reply has landed.
    std::string Body() const {
        return Json{{"result", result},
                    {"redMoney", redMoney},
                    {"gold", 0},
                    {"bonusType", 0},
                    {"nextMultipleRed", 0},
                    {"currentMoney", currentMoney},
                    {"todayPassCount", totalPassCount},
                    {"totalPassCount", totalPassCount},
                    {"needPassForExchangeCash", 5},
                    {"hadAdShow", hadAdShow},
                    {"levelId", levelId},
                    {"reservePassList", levels.dump()},
                    {"lifeState", lifeState},
                    {"errorCount", errorCount}}
            .dump();
    }
};

// Plays a strategy "B" player against the fakes. SetUp prepares servers and overlay but does not
// open the game, so a test can still queue its replies and change the network state first;
// StartToFirstLevel does the usual queueing and opening in one go. The probes return plain values,
// which lets PumpUntil poll them while windows come and go.
class ServerGameTest : public gametest::ServerGameFixture {
protected:
    ServerGameTest() : ServerGameFixture("server", kSignKey) {}
    std::string mp3 = gametest::ShippedClip();  // what the clip host serves

    void SetUp() override { ServeFakes(6, kPlayerId); }

    // Must run before Open, because the game registers by itself once it is up. The values come
    // back in later checks: 1.5 is the "1.50元" of the cash bar, the token is expected in the
    // header of the pass request, and maxPassId in its body. The record has no openId, so the
    // account counts as not bound to WeChat.
    void ScriptLogin() {
        red.ScriptRegister("B", Json{{"id", kPlayerId},
                                     {"currentMoney", 1.5},
                                     {"token", kToken},
                                     {"totalPassCount", 7},
                                     {"maxPassId", 1}}
                                    .dump());
        red.ScriptTables("B", "{}");
    }

    // The screen as it is now, after `settle` seconds; SONGQUIZ_SCREENSHOT_DIR keeps it.
    void Shot(const std::string& name, float settle) {
        // The settling frames run before the picture is taken, so a window that is still moving in
        // can come to rest. Without the environment variable the PNG lands under `dir` and goes
        // away with it in TearDown.
        game.Seconds(settle);
        const char* keep = std::getenv("SONGQUIZ_SCREENSHOT_DIR");
        std::filesystem::path out = keep ? std::filesystem::path(keep) : dir / "png";
        std::filesystem::create_directories(out);
        ASSERT_TRUE(game.runtime->SaveScreenshot((out / name).string()));
    }
    static bool Shown(WindowType type) {
        UIManager* ui = UIManager::Instance();
        return ui && ui->IsShown(type);
    }
    // Gives an empty string both when there is no toast manager or label and when the label has no
    // text, so a comparison with an expected text simply fails in those cases.
    static std::string Toast() {
        auto* toast = vumo::cashRedPacket::RedPacketTipsManager::Instance();
        auto* text = toast ? toast->_tips.Get() : nullptr;
        return text ? text->text : "";
    }
    // `i` counts from 0: Answer(0), Answer(1) and Answer(2) are the buttons that show the first,
    // second and third name of the level.
    static std::string Answer(int i) {
        return std::string(kQuiz) + "/Answers/Answer" + std::to_string(i) + "/Button";
    }
    // The quiz shows `level` and waits for a tap.
    bool QuizAt(int level) {
        // Data and screen have to agree. After a paid pass the game already counts on level 2
        // while the header still reads "第1关" behind the reward window, so the header is compared
        // as well as passID and curIndex. The manager is fetched anew at each poll because it may
        // not exist yet when the wait begins.
        return PumpUntil(
            [level] {
                SongManager* s = SongManager::Instance();
                return GameRun::Active(kQuiz) && s && s->curLevelData &&
                       s->curLevelData->passID == level && s->curIndex == -1 &&
                       GameRun::TextOf(std::string(kQuiz) + "/Top/Level") ==
                           "第" + std::to_string(level) + "关";
            },
            15);
    }
    // Taps answer `i`; true once the red-packet server has the pass.
    bool AnswerWith(int i) {
        // The count is taken before the tap, so passes from earlier answers do not satisfy the
        // wait. True means that the request has arrived; the reply may still be on its way, so
        // callers go on to wait for what the reply causes.
        const size_t before = red.RequestsTo(kPassPath).size();
        if (!game.Tap(Answer(i))) return false;
        return PumpUntil([&] { return red.RequestsTo(kPassPath).size() > before; }, 2);
    }
    // The two fakes report refusals differently: the red-packet server keeps a list of texts,
    // while the game server marks the request itself and leaves the mark empty when it accepted
    // it. An empty result therefore means that neither of them refused a request. Tests also print
    // this text when a wait runs out.
    std::string Rejections() const {
        std::string all;
        for (const auto& r : red.Rejections()) all += r + "; ";
        for (const auto& r : songs.Requests())
            if (!r.rejection.empty()) all += r.path + ": " + r.rejection + "; ";
        return all;
    }
    // Login, song list and first clip, up to the first level on screen.
    void StartToFirstLevel() {
        // Both scripts are queued before Open, so the replies are ready when the game asks. Level
        // 1 is the one to play and level 2 goes into the reserve, which is why a pass reply with
        // an empty list can still lead to level 2.
        ScriptLogin();
        songs.Script(
            kSongPath,
            {200,
             SongList(1, Json::array({Level(1, {"A1", "B1", "C1"}), Level(2, {"A2", "B2", "C2"})})),
             {}});
        Open();
        ASSERT_TRUE(game.EnterMainScene());
        ASSERT_TRUE(QuizAt(1)) << Rejections();
        // A strategy-"B" login tells how far the next withdrawal is; the player closes it.
        ASSERT_TRUE(PumpUntil([] { return Window("Red2GoalTipWindow") != nullptr; }, 2));
        game.Seconds(0.5f);
        ASSERT_TRUE(TapInWindow("Red2GoalTipWindow", "Panel/CloseBtn"));
        ASSERT_TRUE(PumpUntil([] { return Window("Red2GoalTipWindow") == nullptr; }, 2));
        game.Seconds(0.5f);  // its exit
    }
};

TEST_F(ServerGameTest, LoginSongListClipsAndTheGate) {
    // The registration reply comes late; the song list is not answered the first time.
    Json record = {{"id", kPlayerId},
                   {"currentMoney", 1.5},
                   {"token", kToken},
                   {"totalPassCount", 7},
                   {"maxPassId", 1}};
    // ordered_json keeps the fields in the order written here, where a plain Json object would
    // sort them by key. The player's record is again JSON text inside the reply.
    nlohmann::ordered_json registration = {
        {"indulgeState", false},          {"userType", "B"},       {"userEntity", record.dump()},
        {"subModuleList", Json::array()}, {"sub_user_type", "B1"}, {"failTips", ""}};
    // This delay is real time, while game.Seconds runs the manual clock without waiting for the
    // servers. Eleven game seconds therefore pass before the reply is due, and the closed gate can
    // be checked with the login still open.
    red.Script("/register", {200, registration.dump(), std::chrono::milliseconds(3500)});
    red.ScriptTables("B", "{}");
    // Replies queued for one path are used in order: the first request gets this text, which is no
    // song list, and the second gets the list below.
    songs.Script(kSongPath, {200, "TIP:稍后再试", {}});
    songs.Script(
        kSongPath,
        {200,
         SongList(1, Json::array({Level(1, {"A1", "B1", "C1"}), Level(2, {"A2", "B2", "C2"})})),
         {}});
    Open();
    ASSERT_TRUE(game.EnterMainScene());

    // Ten seconds of fake progress start the gate, yet it stays shut without the login.
    auto* manager = GlobalRedPacketManager::Instance();
    ASSERT_NE(manager, nullptr);
    game.Seconds(11);
    EXPECT_FALSE(manager->isLoginSuccess);
    EXPECT_FALSE(GameRun::Active(kQuiz));
    EXPECT_EQ(songs.RequestCount(), 0u) << "no song list before the login";

    ASSERT_TRUE(PumpUntil([&] { return songs.RequestCount() == 1; }, 40)) << Rejections();
    EXPECT_TRUE(manager->isLoginSuccess);
    // The list is asked for again every 6 seconds until it is answered.
    Pump(5.5f);
    EXPECT_EQ(songs.RequestCount(), 1u);
    EXPECT_FALSE(GameRun::Active(kQuiz));
    // Together with the 5.5 seconds above this reaches 7 seconds, so the request due after 6
    // seconds falls inside this wait and outside the one before.
    ASSERT_TRUE(PumpUntil([&] { return songs.RequestCount() == 2; }, 1.5f));
    ASSERT_TRUE(QuizAt(1)) << Rejections();
    // Seven seconds are longer than the repeat interval, so a timer that was still running would
    // show up as a third request.
    Pump(7);
    EXPECT_EQ(songs.RequestCount(), 2u) << "answered: no more requests";
    EXPECT_TRUE(Rejections().empty()) << Rejections();

    auto body = Json::parse(songs.Requests().at(0).body);
    EXPECT_EQ(body["userID"], kPlayerId);
    EXPECT_EQ(body["userType"], "B");
    EXPECT_EQ(Main::instance()->reallevelId, 1);
    // Both listed clips came from the clip host into the cache; the first plays from it.
    EXPECT_EQ(clips.Requests("clip1"), 1);
    // Level 1 can be on screen while the reserve clip is still being fetched, so the second clip
    // is waited for before the cache files are read.
    ASSERT_TRUE(PumpUntil([&] { return clips.Requests("clip2") == 1; }, 3));
    // The cache names a clip after its level id and gives it the ending .jpg; the bytes are still
    // those of the mp3, unchanged.
    EXPECT_EQ(ReadFile(dir / "data/Music/1.jpg"), mp3);
    EXPECT_EQ(ReadFile(dir / "data/Music/2.jpg"), mp3);
    // Builds the expected titles from the letter and the level: i = 0 gives "A1", 1 gives "B1" and
    // 2 gives "C1", in the order of the scripted names.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GameRun::TextOf(Answer(i) + "/Title"), std::string(1, "ABC"[i]) + "1");
    auto* source = SongManager::Instance()->gameObject().GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->clip);
    EXPECT_TRUE(SongPoolManager::Instance()->HasLevelData(2)) << "the reserve list is queued";
}

// With the network down the song list is not asked for and the player is told; once it is back
// the list is asked for within a second and the quiz starts.
TEST_F(ServerGameTest, SendLoginWithTheNetworkDownWaitsThenAsksOnceItIsBack) {
    // The override is static and would carry over into the next test. A destructor lifts it on the
    // early return of a failed ASSERT too.
    struct Restore {
        ~Restore() { engine::Network::SetReachabilityOverride(std::nullopt); }
    } restore;
    ScriptLogin();
    songs.Script(kSongPath, {200, SongList(1, Json::array({Level(1, {"A1", "B1", "C1"})})), {}});
    // Set before Open, so the game finds the network down from its first look at it.
    engine::Network::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    Open();
    ASSERT_TRUE(game.EnterMainScene());
    auto* manager = GlobalRedPacketManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The override changes what the game is told about the network, not the loopback traffic
    // itself, so the login still succeeds. That separates the two conditions: logged in, yet no
    // song list is requested.
    ASSERT_TRUE(PumpUntil([&] { return manager->isLoginSuccess; }, 30)) << Rejections();
    ASSERT_TRUE(PumpUntil([] { return Shown(WindowType::TipsWindow); }, 3));
    Pump(3);
    EXPECT_EQ(songs.RequestCount(), 0u) << "nothing is sent while the network is down";
    EXPECT_FALSE(GameRun::Active(kQuiz));

    engine::Network::SetReachabilityOverride(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The extra half second leaves room for the one-second check to come round and for the request
    // to reach the server.
    ASSERT_TRUE(PumpUntil([&] { return songs.RequestCount() == 1; }, 1.5f)) << Rejections();
    ASSERT_TRUE(QuizAt(1)) << Rejections();
    EXPECT_EQ(Main::instance()->reallevelId, 1);
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

// Passes two levels and leaves the reward window in two ways: through the doubling video on level
// 1 and through the close button on level 2. The balance links the steps: 1.50 at login, 2.00 in
// the pass reply, 2.50 after the doubling and 2.80 after the second pass.
TEST_F(ServerGameTest, RightAnswersPayThroughTheRewardPopUpAndMoveOn) {
    StartToFirstLevel();
    auto& net = fakes::FakeAdAdapter::Network("fakea");
    auto* manager = GlobalRedPacketManager::Instance();
    ASSERT_TRUE(PumpUntil([] { return CashBar() == "1.50元"; }, 2)) << CashBar();
    Shot("quiz_b.png", 0.1f);

    Pass first;
    // Level 2 is already in the reserve from the song list, so this reply adds level 3, one level
    // ahead of the one that comes next.
    first.levels = Json::array({Level(3, {"A3", "B3", "C3"})});
    red.Script(kPassPath, {200, first.Body(), {}});
    // Queued before the answer, since the request goes out as soon as the video has been watched.
    // 2.5 is the pass balance of 2.0 plus the second 0.5.
    red.Script("/new/double/reward",
               {200, Json{{"redMoney", 0.5}, {"bonusType", 0}, {"currentMoney", 2.5}}.dump(), {}});
    // Button 1 is the second answer, "B1". The same choice is checked twice below: as index 1 in
    // the request and as the stored first song name.
    ASSERT_TRUE(AnswerWith(1));
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) != nullptr; }, 3));
    EXPECT_TRUE(Rejections().empty()) << Rejections();
    auto pass = red.RequestsTo(kPassPath).at(0);
    EXPECT_EQ(pass.Header("token"), kToken);
    auto body = Json::parse(pass.body);
    EXPECT_EQ(body["index"], 1);
    EXPECT_EQ(body["maxPassId"], 1);
    EXPECT_EQ(body["userID"], kPlayerId);

    // The module took the reply first (account, reward window); the quiz then queued the next
    // levels and left the start of the next one to the window.
    EXPECT_EQ(manager->gcNewLogin->totalPassCount, 8);
    // The game's state runs ahead of the screen here: reallevelId is 2 while the header still
    // shows level 1. Code that needs the level the player sees must not take it from reallevelId.
    EXPECT_EQ(Main::instance()->reallevelId, 2);
    EXPECT_TRUE(SongPoolManager::Instance()->HasLevelData(3));
    EXPECT_EQ(GameRun::TextOf(std::string(kQuiz) + "/Top/Level"), "第1关");
    EXPECT_EQ(engine::PlayerPrefs::GetString(Main::FirstSongNameKey), "B1");
    EXPECT_EQ(WindowText(kReward, "Panel/OneReward/RewardNum"), "+0.50元");

    // Three seconds before the window can close.
    EXPECT_EQ(WindowText(kReward, "Panel/ImageCloseCount"), "3");
    Shot("reward_b.png", 0.5f);
    EXPECT_FALSE(WindowActive(kReward, "Panel/TextCloseBtn"));
    // The screenshot has used 0.5 seconds of the countdown; 0.55 more make 1.05, just past the
    // first second, so the number has gone from 3 to 2.
    Pump(0.55f);
    EXPECT_EQ(WindowText(kReward, "Panel/ImageCloseCount"), "2");

    // The doubling video, then the server's doubling and its confirmation.
    ASSERT_TRUE(TapInWindow(kReward, "Panel/AdRewardBtn"));
    EXPECT_EQ(net.reward.shows, 1);
    EXPECT_EQ(net.reward.lastPosition, "DoubleRewardGamePass");
    ASSERT_TRUE(PumpUntil([] { return Window("Red2GetADRewardWindow") != nullptr; }, 3))
        << Rejections();
    EXPECT_EQ(WindowText("Red2GetADRewardWindow", "Panel/Desc"), "获得翻倍奖励 +0.50元");
    EXPECT_EQ(Json::parse(red.RequestsTo("/new/double/reward").at(0).body)["doubleType"], 2);
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) == nullptr; }, 1));

    // Its close started level 2 (clip from the cache) and the cash bar counts up to the balance.
    ASSERT_TRUE(QuizAt(2));
    ASSERT_TRUE(PumpUntil([] { return CashBar() == "2.50元"; }, 5)) << CashBar();
    EXPECT_TRUE(Rejections().empty()) << Rejections();

    // Level 2: the window's close button after the countdown; the server asks for an
    // interstitial behind it.
    Pass second;
    // Continues the account after the doubling: 2.5 plus 0.3 is 2.8, and the ninth pass follows
    // the eighth. The level list stays empty because the first reply already queued level 3.
    second.redMoney = 0.3;
    second.currentMoney = 2.8;
    second.totalPassCount = 9;
    second.levelId = 3;
    second.hadAdShow = 2;
    red.Script(kPassPath, {200, second.Body(), {}});
    ASSERT_TRUE(AnswerWith(0));
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) != nullptr; }, 3));
    // Just past the three-second countdown, when the number gives way to the close button. An
    // earlier tap would fail, as TapInWindow refuses a hidden control.
    Pump(3.1f);
    EXPECT_FALSE(WindowActive(kReward, "Panel/ImageCloseCount"));
    ASSERT_TRUE(TapInWindow(kReward, "Panel/TextCloseBtn"));
    EXPECT_EQ(net.interstitial.shows, 1);
    EXPECT_EQ(net.interstitial.lastPosition, "GamePassServerCtrl");
    ASSERT_TRUE(QuizAt(3));
    ASSERT_TRUE(PumpUntil([] { return CashBar() == "2.80元"; }, 5)) << CashBar();
}

TEST_F(ServerGameTest, AWrongAnswerCostsALifeTheReviveReplaysAndTheEndLetterFollows) {
    StartToFirstLevel();
    auto& net = fakes::FakeAdAdapter::Network("fakea");
    // The starting number is read rather than assumed, so the checks below compare against it and
    // do not depend on how many lives a new player gets.
    const int lives = LivesSystem::Lives();
    Pass wrong;
    // A wrong answer pays nothing, leaves the balance at the login's 1.5 and keeps levelId at 1,
    // so the same level is replayed after the revive.
    wrong.result = 0;
    wrong.redMoney = 0;
    wrong.currentMoney = 1.5;
    wrong.levelId = 1;
    wrong.errorCount = 1;
    red.Script(kPassPath, {200, wrong.Body(), {}});
    ASSERT_TRUE(AnswerWith(2));
    ASSERT_TRUE(PumpUntil([] { return Shown(WindowType::GameFailWindow); }, 3));
    EXPECT_EQ(LivesSystem::Lives(), lives - 1);
    EXPECT_EQ(Window(kReward), nullptr) << "strategy B: no reward window for a wrong answer";
    game.Seconds(0.6f);  // the window's entry

    ASSERT_TRUE(game.Tap("Windows(Clone)/GameFailWindow(Clone)/Panel/BtlBtn"));
    EXPECT_EQ(net.reward.lastPosition, "BackToLife");
    ASSERT_TRUE(PumpUntil([] { return !Shown(WindowType::GameFailWindow); }, 2));
    ASSERT_TRUE(QuizAt(1));

    Pass end;
    // Again result 0, like the wrong answer before, but now with lifeState 3. The end state takes
    // precedence: the end window opens and the number of lives stays where the first mistake left
    // it.
    end.result = 0;
    end.redMoney = 0;
    end.lifeState = 3;
    red.Script(kPassPath, {200, end.Body(), {}});
    ASSERT_TRUE(AnswerWith(0));
    ASSERT_TRUE(PumpUntil([] { return Shown(WindowType::EndWindow); }, 3));
    EXPECT_EQ(Main::instance()->lifeState, 3);
    EXPECT_EQ(LivesSystem::Lives(), lives - 1) << "the end costs no life";
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(ServerGameTest, WithoutAReplyTheWatchdogReloadsAndALateReplyIsIgnored) {
    StartToFirstLevel();
    const int lives = LivesSystem::Lives();
    Pass late;
    late.result = 0;
    late.redMoney = 0;
    late.levelId = 1;
    late.errorCount = 1;
    // The reply is held for four real seconds. The 5.2 game seconds below run on the manual clock
    // without waiting for it, so the five-second watchdog fires first.
    red.Script(kPassPath, {200, late.Body(), std::chrono::milliseconds(4000)});
    ASSERT_TRUE(AnswerWith(1));
    // Five seconds of game time pass long before the server answers.
    game.Seconds(5.2f);
    EXPECT_EQ(Toast(), "请重试");
    // Toasts also carry server texts: they show as typed, markup included.
    EXPECT_FALSE(vumo::cashRedPacket::RedPacketTipsManager::Instance()->_tips.Get()->richText);
    ASSERT_TRUE(QuizAt(1));
    EXPECT_FALSE(SongManager::Instance()->AwaitingVerdict());

    // The late verdict reaches the module, but the quiz has moved on and ignores it.
    ASSERT_TRUE(PumpUntil(
        [&] {
            // Pass::Body sends 5 in this field and the login record does not have it, so the value
            // marks the moment the late reply reached the account. Waiting for it matters: without
            // it the checks below could pass simply because the reply had not arrived.
            return GlobalRedPacketManager::Instance()->gcNewLogin->needPassForExchangeCash == 5;
        },
        30));
    // A second of further frames gives the verdict time to take effect if it were applied. It
    // carries result 0, which would cost a life and open the fail window.
    game.Seconds(1);
    EXPECT_EQ(LivesSystem::Lives(), lives);
    EXPECT_FALSE(Shown(WindowType::GameFailWindow));

    // The level is still playable and its answer goes out again.
    red.Script(kPassPath, {200, Pass{}.Body(), {}});
    // The default Pass is a right answer whatever button is tapped, since the verdict is the
    // server's. Reaching level 2 shows that the ignored reply did not block the next one.
    ASSERT_TRUE(AnswerWith(2));
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) != nullptr; }, 3));
    EXPECT_EQ(Main::instance()->reallevelId, 2);
}

TEST_F(ServerGameTest, ALevelWithARefusedClipNameOffersTheRetryInsteadOfWaiting) {
    StartToFirstLevel();
    Pass skip;
    // Result 2 moves on without a reward window, so the game turns to level 3 at once and meets
    // the refused name there.
    skip.result = 2;
    skip.levelId = 3;
    Json refused = Level(3, {"A3", "B3", "C3"});
    // The name climbs out of its folder with "..". The game turns it down before it asks the clip
    // host, which the request count of 0 further down confirms.
    refused["fileName"] = "../LocalMusic/0_1";
    skip.levels = Json::array({refused});
    red.Script(kPassPath, {200, skip.Body(), {}});
    ASSERT_TRUE(AnswerWith(1));
    ASSERT_TRUE(PumpUntil([] { return Shown(WindowType::TipsWindow); }, 3));
    EXPECT_EQ(GameRun::TextOf("Windows(Clone)/TipsWindow(Clone)/Panel/ContentText"),
              "网络加载失败请重新尝试");
    game.Seconds(0.6f);

    // Its button asks the game server for the songs again and loads the level; the server
    // has nothing better, so it fails the same way: the window comes back, and nothing waits
    // for a clip in the background.
    auto songLists = [&] {
        // Counts just the requests for the song list by adding the comparison as 0 or 1, so other
        // traffic to the same server does not disturb the comparison with listsBefore.
        size_t n = 0;
        for (const auto& r : songs.Requests()) n += r.path == kSongPath;
        return n;
    };
    const size_t listsBefore = songLists();
    ASSERT_TRUE(game.Tap("Windows(Clone)/TipsWindow(Clone)/Panel/NextError/NextBtn"));
    ASSERT_TRUE(PumpUntil([&] { return songLists() == listsBefore + 1; }, 3));
    game.Seconds(0.6f);
    EXPECT_TRUE(Shown(WindowType::TipsWindow));
    EXPECT_EQ(songLists(), listsBefore + 1);
    // Ten more seconds would bring a wait in the background to light: the flag for a pending clip
    // has to be down, and the host must not have been asked for the refused name.
    Pump(10);
    EXPECT_FALSE(SongManager::Instance()->syncPlaySongStart);
    EXPECT_EQ(clips.Requests("../LocalMusic/0_1"), 0);
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

// Every level start of the quiz, as the game reports it.
class LevelStarts : public VumoGames::Tracking::DataTracker {
public:
    std::vector<int> levels;
    void init(const std::string&) override {}
    void login() override {}
    void trackEvent(const std::string& name, const std::string&,
                    const VumoGames::Tracking::TrackParams* p,
                    const VumoGames::Tracking::TrackParams*) override {
        // Other events, and level events without a first parameter set or a levelId in it, leave
        // the list alone. The id arrives as text, hence stoi.
        if (name != "Level" || !p) return;
        if (const std::string* id = VumoGames::Tracking::FindParam(*p, "levelId"))
            levels.push_back(std::stoi(*id));
    }
    void trackLevel(const std::string&, const std::string&) override {}
    void userSet(const std::string&) override {}
};

// How the server treats the answer. RewardWindow, NoReward and Skip are verdicts that lead on to
// level 2; Refused is a status 200 with a text instead of JSON, and NetworkError a status 500, and
// both of these replay level 1.
enum class PassKind { RewardWindow, NoReward, Skip, Refused, NetworkError };

// One combination of strategy and reply. waitsForWindow is the expectation under test: {"B",
// NoReward, true} says that strategy "B" holds the quiz behind its window even when nothing was
// paid, while {"C", RewardWindow, false} says that "C" goes on although it was.
struct FlowCase {
    std::string strategy;
    PassKind kind;
    bool waitsForWindow;  // the next level starts only when the reward window closes
    const char* name;
};

// gtest needs a unique name of letters, digits and underscores for each case; strategy and kind
// together give one, for example "B_Skip".
std::string FlowName(const ::testing::TestParamInfo<FlowCase>& info) {
    return info.param.strategy + "_" + info.param.name;
}

class LevelFlowTest : public ServerGameTest, public ::testing::WithParamInterface<FlowCase> {
protected:
    LevelStarts starts;
    std::function<void()> standInClose;  // the strategy-"D" window's close action
    bool standInOpen = false;

    void TearDown() override {
        standin::OnOpen() = nullptr;
        standin::Opens().clear();
        VumoGames::Tracking::DataTrackingManager::UnregisterAll();
        ServerGameTest::TearDown();
    }

    void StartAt(const std::string& strategy) {
        if (strategy == "A") {
            // Late enough for the stand-in envelope below to be in place.
            nlohmann::ordered_json registration = {{"indulgeState", false},
                                                   {"userType", "A"},
                                                   {"userEntity", Json{{"id", kPlayerId}}.dump()},
                                                   {"subModuleList", Json::array()},
                                                   {"sub_user_type", "A1"},
                                                   {"failTips", ""}};
            red.Script("/register", {200, registration.dump(), std::chrono::milliseconds(1500)});
        } else {
            red.ScriptRegister(strategy, Json{{"id", kPlayerId},
                                              {"currentMoney", 1.5},
                                              {"token", kToken},
                                              {"totalPassCount", 7},
                                              {"maxPassId", 1}}
                                             .dump());
        }
        red.ScriptTables(strategy, "{}");
        songs.Script(
            kSongPath,
            {200,
             SongList(1, Json::array({Level(1, {"A1", "B1", "C1"}), Level(2, {"A2", "B2", "C2"})})),
             {}});
        Open();
        // The reward windows of strategies "C" and "D" stand in here for the real ones.
        using namespace vumo::cashRedPacket;
        standin::Add<"Red3GetRedPacketRewardWindow", Red3GetRedPacketRewardParams>(dir / "overlay");
        standin::Add<"Red4GetCashRewardWindow", Red2GetCashRewardParams>(dir / "overlay");
        standin::OnOpen() = [this](const standin::Opened& opened) {
            standInOpen = true;
            if (opened.name == "Red4GetCashRewardWindow") {
                // The action is kept, not run: calling it here would start the next level behind
                // an open window. CloseWindow runs it when the player closes the window.
                standInClose = opened.As<Red2GetCashRewardParams>().closeAction;
            } else {
                // The strategy-"C" window waits for nobody: it goes by itself.
                engine::Engine::Get().Post(
                    [] { vumo::uiframework::Windows::Close("Red3GetRedPacketRewardWindow"); });
            }
        };
        ASSERT_TRUE(game.EnterMainScene());
        if (strategy == "A") {
            // The strategy-"A" envelope stands in too: after its own login it tells the game.
            ASSERT_TRUE(PumpUntil([] { return GlobalRedPacketManager::Instance() != nullptr; }, 2));
            GlobalRedPacketManager::Instance()->hooks.redEnvelopeInit =
                [loggedIn = false](vumo::cashRedPacket::RedPacketListener* listener) mutable {
                    // The hook can be called more than once. loggedIn lives in the mutable lambda
                    // and lets the success be reported a single time; a call without a listener
                    // does not use it up, so a later call can still log in.
                    if (loggedIn || !listener) return;
                    loggedIn = true;
                    // The id is set before the listener hears of the success, because the steps
                    // after a login, such as the song list request with its userID, rely on it.
                    vumo::cashRedPacket::CGBase::SetUserId(kPlayerId);
                    listener->onInitSuccess(nullptr);
                };
        }
        ASSERT_TRUE(QuizAt(1)) << Rejections();
        if (strategy == "B") {
            ASSERT_TRUE(PumpUntil([] { return Window("Red2GoalTipWindow") != nullptr; }, 2));
            game.Seconds(0.5f);
            ASSERT_TRUE(TapInWindow("Red2GoalTipWindow", "Panel/CloseBtn"));
        }
        Pump(1);
        // Registered after level 1 has started and settled, so the list begins empty and what it
        // collects comes from the answer under test.
        ASSERT_TRUE(VumoGames::Tracking::DataTrackingManager::RegisterTracker(starts));
    }

    bool WindowUp(const std::string& strategy) const {
        return strategy == "C" || strategy == "D" ? standInOpen : Window(kReward) != nullptr;
    }
    // The player closes the reward window once it lets them.
    void CloseWindow(const std::string& strategy) {
        if (strategy == "D") {
            // What the strategy-"D" window does as it closes.
            standInOpen = false;
            vumo::uiframework::Windows::Close("Red4GetCashRewardWindow");
            vumo::cashRedPacket::RedPacketGlobalConfig::OnGamePassClick();
            // Runs last, after the window is closed and the click is reported. The check is needed
            // because calling an empty std::function throws.
            if (standInClose) standInClose();
            return;
        }
        // Without a reward its one button goes on; with one the close waits three seconds.
        if (WindowActive(kReward, "Panel/AdRewardBtn") &&
            !WindowActive(kReward, "Panel/ImageCloseCount")) {
            ASSERT_TRUE(TapInWindow(kReward, "Panel/AdRewardBtn"));
            return;
        }
        Pump(3.1f);
        ASSERT_TRUE(TapInWindow(kReward, "Panel/TextCloseBtn"));
    }
};

TEST_P(LevelFlowTest, ExactlyOneLevelStartsWhenTheWindowClosesOrAtOnce) {
    const FlowCase& c = GetParam();
    StartAt(c.strategy);
    Pass pass;
    // Level 3 goes into the reserve so that the list does not run dry; the level expected next is
    // still 2, from the song list.
    pass.levels = Json::array({Level(3, {"A3", "B3", "C3"})});
    int next = 2;
    switch (c.kind) {
        case PassKind::RewardWindow:
            red.Script(kPassPath, {200, pass.Body(), {}});
            break;
        case PassKind::NoReward:
            pass.redMoney = 0;
            red.Script(kPassPath, {200, pass.Body(), {}});
            break;
        case PassKind::Skip:
            pass.result = 2;
            red.Script(kPassPath, {200, pass.Body(), {}});
            break;
        case PassKind::Refused:
            red.Script(kPassPath, {200, "TIPS:请稍后再试", {}});
            next = 1;  // the same level once more
            break;
        case PassKind::NetworkError:
            red.Script(kPassPath, {500, "", {}});
            next = 1;
            break;
    }
    ASSERT_TRUE(AnswerWith(1));
    if (c.waitsForWindow) {
        ASSERT_TRUE(PumpUntil([&] { return WindowUp(c.strategy); }, 3));
        // A whole second with the window open gives a premature start time to show up in the
        // tracker before the window is closed.
        Pump(1);
        EXPECT_TRUE(starts.levels.empty()) << "nothing starts behind the reward window";
        EXPECT_EQ(GameRun::TextOf(std::string(kQuiz) + "/Top/Level"), "第1关");
        CloseWindow(c.strategy);
    }
    ASSERT_TRUE(PumpUntil([&] { return !starts.levels.empty(); }, 8)) << Rejections();
    if (!c.waitsForWindow) {
        EXPECT_FALSE(Window(kReward)) << "no window holds the quiz";
    }
    ASSERT_TRUE(QuizAt(next));
    // The extra three seconds catch a second start that comes late, for example from a window and
    // a timer both moving on. The comparison covers the whole list: {2} passes, {2, 2} does not.
    Pump(3);
    EXPECT_EQ(starts.levels, std::vector<int>{next});
    EXPECT_FALSE(SongManager::Instance()->AwaitingVerdict());
}

// Four strategies times five replies make 20 cases. The quiz waits for a window in four of them: a
// paid pass under "A", "B" and "D", and an unpaid one under "B". Refusals, failures and skips go
// on without a window under each strategy.
INSTANTIATE_TEST_SUITE_P(
    StrategiesAndPasses, LevelFlowTest,
    ::testing::Values(FlowCase{"A", PassKind::RewardWindow, true, "RewardWindow"},
                      FlowCase{"A", PassKind::NoReward, false, "NoReward"},
                      FlowCase{"A", PassKind::Skip, false, "Skip"},
                      FlowCase{"A", PassKind::Refused, false, "Refused"},
                      FlowCase{"A", PassKind::NetworkError, false, "NetworkError"},
                      FlowCase{"B", PassKind::RewardWindow, true, "RewardWindow"},
                      FlowCase{"B", PassKind::NoReward, true, "NoReward"},
                      FlowCase{"B", PassKind::Skip, false, "Skip"},
                      FlowCase{"B", PassKind::Refused, false, "Refused"},
                      FlowCase{"B", PassKind::NetworkError, false, "NetworkError"},
                      FlowCase{"C", PassKind::RewardWindow, false, "RewardWindow"},
                      FlowCase{"C", PassKind::NoReward, false, "NoReward"},
                      FlowCase{"C", PassKind::Skip, false, "Skip"},
                      FlowCase{"C", PassKind::Refused, false, "Refused"},
                      FlowCase{"C", PassKind::NetworkError, false, "NetworkError"},
                      FlowCase{"D", PassKind::RewardWindow, true, "RewardWindow"},
                      FlowCase{"D", PassKind::NoReward, false, "NoReward"},
                      FlowCase{"D", PassKind::Skip, false, "Skip"},
                      FlowCase{"D", PassKind::Refused, false, "Refused"},
                      FlowCase{"D", PassKind::NetworkError, false, "NetworkError"}),
    FlowName);

}  // namespace

TEST_F(ServerGameTest, TheCashBarWithdrawsTheChosenTierOnceAndAsksForTheDailyTasksAgain) {
    // The openId makes this a bound account, which can withdraw straight away, and the empty
    // cashedIdList means that no tier has been taken yet.
    red.ScriptRegister("B", Json{{"id", kPlayerId},
                                 {"currentMoney", 1.5},
                                 {"token", kToken},
                                 {"totalPassCount", 7},
                                 {"maxPassId", 1},
                                 {"openId", "wx-open-id"},
                                 {"cashedIdList", "[]"}}
                                .dump());
    // Two tiers are offered. The first costs 0.3 and is covered by the balance of 1.5; the
    // withdrawal reply below answers with what is left, 1.2.
    red.ScriptTables(
        "B",
        Json{{"cashPage",
              Json::array({{{"id", 0}, {"cashAmount", 0.3}, {"cashType", 1}},
                           {{"id", 1}, {"cashAmount", 1}, {"cashType", 3}, {"needClock", 5}}})}}
            .dump());
    songs.Script(kSongPath, {200, SongList(1, Json::array({Level(1, {"A1", "B1", "C1"})})), {}});
    Open();
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizAt(1)) << Rejections();
    ASSERT_TRUE(PumpUntil([] { return Window("Red2GoalTipWindow") != nullptr; }, 2));
    game.Seconds(0.5f);
    ASSERT_TRUE(TapInWindow("Red2GoalTipWindow", "Panel/CloseBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red2GoalTipWindow") == nullptr; }, 2));
    game.Seconds(0.5f);

    auto* bar = vumo::cashRedPacket::Red2CashTopPlane::Newest();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->mainBtn.Get(), nullptr);
    ASSERT_TRUE(game.runtime->ui().Tap(&bar->mainBtn->gameObject()));
    ASSERT_TRUE(PumpUntil([] { return Window("Red2WithdrawWindow") != nullptr; }, 2));
    game.Seconds(0.4f);
    auto* item = InWindow("Red2WithdrawWindow", "Panel/CashList/Item0")
                     ->GetComponent<vumo::cashRedPacket::Red2WithdrawItem>();
    ASSERT_NE(item, nullptr);
    // No item has been tapped so far, so the first tier is the one chosen when the window opens,
    // and the cash button applies to it.
    EXPECT_TRUE(item->isBeChose);
    EXPECT_EQ(WindowText("Red2WithdrawWindow", "Panel/OnlyMoney/Balance"),
              "<size=66>￥</size>1.50");

    // The reply carries the new balance and the list of used tiers, which is text that holds an
    // array. The "[0]" in it is what turns the corner of Item0 to "已提现".
    red.Script("/wechat/cash", {200,
                                Json{{"result", true},
                                     {"payResult", true},
                                     {"currentMoney", 1.2},
                                     {"cashedIdList", "[0]"},
                                     {"clockedCashIdList", "[]"}}
                                    .dump(),
                                {}});
    // Requests to this path come in several types, told apart by the body; a body without a type
    // counts as 0 and is skipped. The test compares with the number before the withdrawal, because
    // the login may have asked for the tasks already.
    auto dailyTasks = [this] {
        size_t n = 0;
        for (auto& r : red.RequestsTo("/new/achieve"))
            if (Json::parse(r.body).value("type", 0) == 1) ++n;
        return n;
    };
    const size_t tasksBefore = dailyTasks();
    ASSERT_TRUE(TapInWindow("Red2WithdrawWindow", "Panel/GetCashBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red2TipsWindow") != nullptr; }, 3)) << Rejections();
    auto sent = red.RequestsTo("/wechat/cash");
    // Exactly one request for one tap. The check is an ASSERT because the next line reads sent[0].
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(sent[0].body)["cashId"], 0);
    EXPECT_EQ(WindowText("Red2TipsWindow", "Panel/TipsText"), "提现成功");
    EXPECT_EQ(WindowText("Red2WithdrawWindow", "Panel/OnlyMoney/Balance"),
              "<size=66>￥</size>1.20");
    EXPECT_EQ(WindowText("Red2WithdrawWindow", "Panel/CashList/Item0/Corner/Tips"), "已提现");
    ASSERT_TRUE(PumpUntil([&] { return dailyTasks() > tasksBefore; }, 2)) << Rejections();
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

TEST_F(ServerGameTest, BindingFromTheWithdrawWindowLogsInAgainAndTheWindowShowsTheAccount) {
    namespace bridge = engine::AndroidBridge;
    constexpr const char* kPlugin = "cn.vumo.plugin.WeChatPlugin";
    // The registrations below are static and hold references to locals of this test, so they are
    // dropped when the test ends, also after a failed ASSERT.
    struct Reset {
        ~Reset() { engine::AndroidBridge::Reset(); }
    } reset;
    std::string state, receiver;
    bridge::RegisterStatic(
        kPlugin, "getInstance", [kPlugin](const std::vector<engine::JavaValue>&) {
            return engine::JavaValue(std::make_shared<engine::AndroidJavaObject>(kPlugin));
        });
    bridge::RegisterStatic(kPlugin, "IsWechatInstalled", [](const std::vector<engine::JavaValue>&) {
        return engine::JavaValue(true);
    });
    // Stands in for the WeChat login: it opens nothing and just notes the state and the name of
    // the receiving object, so the test can send the answer itself later.
    bridge::RegisterStatic(kPlugin, "LoginWechat", [&](const std::vector<engine::JavaValue>& a) {
        state = a.at(1).AsString();
        receiver = a.at(2).AsString();
        return engine::JavaValue();
    });
    StartToFirstLevel();
    auto* bar = vumo::cashRedPacket::Red2CashTopPlane::Newest();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(game.runtime->ui().Tap(&bar->mainBtn->gameObject()));
    ASSERT_TRUE(PumpUntil([] { return Window("Red2WithdrawWindow") != nullptr; }, 2));
    game.Seconds(0.4f);
    EXPECT_TRUE(WindowActive("Red2WithdrawWindow", "Panel/Account/BindWXBtn"));

    ASSERT_TRUE(TapInWindow("Red2WithdrawWindow", "Panel/Account/BindWXBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red2BindWXWindow") != nullptr; }, 2));
    game.Seconds(0.4f);
    ASSERT_TRUE(TapInWindow("Red2BindWXWindow", "Panel/BindBtn"));
    // A receiver shows that the tap got through to the plugin. Without it the callback below would
    // have no object to go to.
    ASSERT_FALSE(receiver.empty());

    // The replies for the binding and the second login are queued before the callback, as the
    // callback sets both requests off. The new record adds the openId, which hides the bind
    // button, and a nickname with markup in it.
    red.Script("/bind/wechat", {200, Json{{"bindIcon", ""}, {"oldUserId", kPlayerId}}.dump(), {}});
    red.ScriptRegister("B", Json{{"id", kPlayerId},
                                 {"currentMoney", 1.5},
                                 {"token", kToken},
                                 {"totalPassCount", 7},
                                 {"maxPassId", 1},
                                 {"openId", "wx-open-id"},
                                 {"nickName", "<b>小明</b>"}}
                                .dump());
    red.ScriptTables("B", "{}");
    // Taken before the callback, because the start has already registered and the wait below has
    // to see a new registration.
    const size_t registrations = red.RequestsTo("/register").size();
    // The callback comes from a second thread, as Android callbacks do not arrive on the game's
    // thread. join makes sure that the message has been handed over before frames run on, and that
    // the references to locals stay valid while the thread uses them.
    std::thread([&] {
        bridge::SendMessage(receiver, "LoginCallback",
                            Json{{"code", "wx-code"}, {"state", state}}.dump());
    }).join();
    ASSERT_TRUE(PumpUntil([] { return Window("Red2BindWXWindow") == nullptr; }, 2));
    ASSERT_TRUE(PumpUntil([&] { return red.RequestsTo("/register").size() > registrations; }, 3))
        << Rejections();
    EXPECT_EQ(red.RequestsTo("/bind/wechat").size(), 1u);
    ASSERT_TRUE(PumpUntil(
        [] { return !WindowActive("Red2WithdrawWindow", "Panel/Account/BindWXBtn"); }, 3));
    // The label would take "<b>" for rich text, so each "<" of the name is shown as "&lt;" and the
    // player sees the name as typed instead of in bold.
    EXPECT_EQ(WindowText("Red2WithdrawWindow", "Panel/Account/WXName"), "&lt;b>小明&lt;/b>");
    EXPECT_TRUE(Rejections().empty()) << Rejections();
}

constexpr const char* kMarquee = "MainScene(Clone)/Home/Marquee/Strip";
constexpr const char* kCashNum = "MainScene(Clone)/Home/CashBar/Panel/Num";

bool IsWinnerLine(const std::string& line) {
    // size() counts bytes: in UTF-8 the opening takes 6 and the ending 18, so more than 24 means
    // that there is something between the two.
    return line.starts_with("用户") && line.ends_with("提现100元成功") && line.size() > 24;
}

// With the song list not answered the main screen stays: the marquee shows one line at a time,
// four seconds each, and a second start does not run a second marquee.
TEST_F(ServerGameTest, WinnersMarqueeShowsOneLineEveryFourSecondsAfterTheLogin) {
    struct Restore {
        ~Restore() { engine::Network::SetReachabilityOverride(std::nullopt); }
    } restore;
    ScriptLogin();
    // Without a reachable network the song list is not requested, so the quiz does not cover the
    // main screen and the marquee can run undisturbed.
    engine::Network::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    Open();
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_FALSE(GameRun::Active(kMarquee));
    ASSERT_TRUE(PumpUntil([] { return GameRun::Active(kMarquee); }, 30)) << Rejections();
    const std::string tips = std::string(kMarquee) + "/Tips";
    EXPECT_TRUE(IsWinnerLine(GameRun::TextOf(tips))) << GameRun::TextOf(tips);
    PaoMaDengManager::Instance()->StartShowTips();  // again: still one marquee
    // Taken once the first line is up. Each later line takes one entry from the stack, so four
    // lines seen must leave three fewer than this number.
    const size_t lines = PaoMaDengManager::Instance()->tipsStack.size();
    std::vector<std::pair<double, std::string>> shown{{0, GameRun::TextOf(tips)}};
    auto* label = GameRun::Find(tips)->GetComponent<engine::Text>();
    const float restY = PaoMaDengManager::Instance()->tipsOldPos.y;
    const float restAlpha = PaoMaDengManager::Instance()->tipsOldColor.a;
    std::vector<float> riseFrom, fadeFrom, settled;  // each new line at its start, 0.3 s on
    double t = 0;
    const float dt = 1.f / 60;
    // One frame at a time, so a new line is caught on its first frame, before it has risen or
    // faded in. Larger steps would miss the start values that are compared below.
    while (t < 16) {
        game.Frames(1, dt);
        t += dt;
        if (GameRun::Active(kMarquee) && GameRun::TextOf(tips) != shown.back().second) {
            shown.push_back({t, GameRun::TextOf(tips)});
            riseFrom.push_back(label->transform().anchoredPosition.y);
            fadeFrom.push_back(label->color.a);
        }
        // Adds one value per new line: settled lags behind the number of new lines until 0.3
        // seconds after the latest change, when the 0.2-second movement is over.
        if (shown.size() > 1 && settled.size() < shown.size() - 1 && t - shown.back().first > 0.3)
            settled.push_back(label->transform().anchoredPosition.y);
    }
    // Each line rises into place and fades in within 0.2 s.
    for (size_t i = 0; i < riseFrom.size(); ++i) {
        EXPECT_LT(riseFrom[i], restY - 30) << i;
        EXPECT_LT(fadeFrom[i], restAlpha * 0.5f) << i;
    }
    for (float y : settled) EXPECT_FLOAT_EQ(y, restY);
    // Even at the longest gap allowed below, 6.3 seconds, two new lines fit into the 16 seconds,
    // which makes three with the one shown at the start.
    ASSERT_GE(shown.size(), 3u);
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_TRUE(IsWinnerLine(shown[i].second)) << shown[i].second;
        const double gap = shown[i].first - shown[i - 1].first;
        // The shortest cycle is 4 plus 0.5 seconds and the longest 4 plus 2.2; the bounds of 4.4
        // and 6.3 add a tenth of a second on either side for the frame steps.
        EXPECT_GE(gap, 4.4) << "four seconds shown, then a pause of 0.5 to 2.2 s";
        EXPECT_LE(gap, 6.3);
    }
    EXPECT_EQ(PaoMaDengManager::Instance()->tipsStack.size(), lines - (shown.size() - 1));
}

TEST_F(ServerGameTest, MarqueeStopsWithTheQuizAndTheCashBarFollowsTheMoneyAndOpensTheWithdrawal) {
    StartToFirstLevel();
    EXPECT_FALSE(GameRun::Active(kMarquee));
    EXPECT_FALSE(PaoMaDengManager::Instance()->isShowPaMaDeng);
    EXPECT_EQ(GameRun::TextOf(kCashNum), "1.50元");

    // A paid pass: the bar follows the new balance.
    Pass first;
    // The default pass raises the balance to 2.0, the "2.00元" awaited below.
    first.levels = Json::array({Level(3, {"A3", "B3", "C3"})});
    red.Script(kPassPath, {200, first.Body(), {}});
    ASSERT_TRUE(AnswerWith(1));
    ASSERT_TRUE(PumpUntil([] { return GameRun::TextOf(kCashNum) == "2.00元"; }, 5))
        << GameRun::TextOf(kCashNum);
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) != nullptr; }, 3));
    Pump(3.2f);
    ASSERT_TRUE(TapInWindow(kReward, "Panel/TextCloseBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) == nullptr; }, 2));
    ASSERT_TRUE(QuizAt(2)) << Rejections();
    game.Seconds(0.5f);  // the window's exit

    // Back on the main screen the marquee runs again; the bar opens the withdrawal.
    ASSERT_TRUE(game.Tap(std::string(kQuiz) + "/Top/Back"));
    ASSERT_TRUE(PumpUntil([] { return GameRun::Active(kMarquee); }, 2));
    EXPECT_TRUE(GameRun::Active("MainScene(Clone)/Home/CashBar/Panel"));
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Home/CashBar/Panel"));
    EXPECT_TRUE(PumpUntil([] { return Window("Red2WithdrawWindow") != nullptr; }, 2));
    // The wallet is off at this point, so the same tap that opened the withdrawal must not have
    // opened the wallet too.
    EXPECT_EQ(Window("Red2WalletWindow"), nullptr);
    // With the wallet switched on the bar opens the wallet instead.
    vumo::uiframework::GameUIManager::Peek()->CloseUI("Red2WithdrawWindow");
    ASSERT_TRUE(PumpUntil([] { return Window("Red2WithdrawWindow") == nullptr; }, 2));
    // Lets the closing window finish its exit, so that it does not lie over the bar when the bar
    // is tapped again.
    game.Seconds(0.5f);
    // Changed in the live config while the game runs. The next tap already follows it, so the bar
    // decides between the two windows when it is tapped, not when the screen is built.
    VumoGames::Config::ConfigManager<VumoGames::Config::GameConfig>::Instance()
        .config->isOpenWallet = true;
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Home/CashBar/Panel"));
    EXPECT_TRUE(PumpUntil([] { return Window("Red2WalletWindow") != nullptr; }, 2));
}
