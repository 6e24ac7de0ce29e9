// A strategy-"D" player through the real game against the fakes: the reward pop-up of a right
// answer with its close countdown, the server's interstitial and the triple-up video, the
// sign-in window that opens by itself from the second run, and the welfare window after the
// day's 15th pass.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "ServerGameFixture.h"
#include "app/GameRun.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/ui/Red2CashTopPlane.h"
#include "cashRedPacket/ui/Red4FuLiWindow.h"
#include "cashRedPacket/ui/Red4SignWindow.h"
#include "cashRedPacket/ui/RedPacketTipsManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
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
using vumo::cashRedPacket::GlobalRedPacketManager;

namespace {

constexpr const char* kSignKey = "red4-game-test-key";
constexpr const char* kToken = "tok-RED4-11aa";
// ServeFakes and Record() both use this id and have to agree, or the game server turns down the
// song list.
constexpr int64_t kPlayerId = 6161;
using gametest::kQuiz;
constexpr const char* kSongPath = "/song/get/song";
constexpr const char* kReward = "Red4GetCashRewardWindow";

using gametest::CashBar;
using gametest::Level;

// Open scripts the account and the first song list, ScriptPass sets the verdict for the coming
// answer, Answer taps it and waits for the request, and QuizAt waits until the next level can be
// answered. A pass must be scripted before its Answer call.
class Red4GameTest : public gametest::ServerGameFixture {
protected:
    Red4GameTest() : ServerGameFixture("red4", kSignKey) {}
    // Empty until Answer first sees a request whose path contains "pass"; from then on only that
    // exact path matches.
    std::string passPath;

    void SetUp() override { ServeFakes(40, kPlayerId); }
    static Json Record() {
        // The tests check texts built from these numbers: 1.5 shows as "1.50元", cumulateSignCount
        // 3 as "3/10天", and welfareExp 120 at level 3 as "120/200". Three days signed with today
        // still open makes the fourth day the current one.
        return {{"id", kPlayerId},
                {"currentMoney", 1.5},
                {"token", kToken},
                {"totalPassCount", 7},
                {"maxPassId", 1},
                {"cumulateSignCount", 3},
                {"tenDaysHadSign", true},
                {"sevenDaySignCount", 3},
                {"sevenDaysHadSign", false},
                {"welfareLevel", 3},
                {"welfareExp", 120},
                {"todayPassCount", 0},
                {"surplusCanMultipleWelfareAdCount", 3},
                {"surplusNoMultipleWelfareAdCount", 2}};
    }
    static std::string Tables() {
        Json seven = Json::array();
        // Day i + 1 pays 0.1 times its number, so the fourth day pays 0.4, the same amount the
        // sign-in test scripts in its reply.
        for (int i = 0; i < 7; ++i)
            seven.push_back({{"bonusType", 0}, {"icon", 0}, {"bonusNum", 0.1 * (i + 1)}});
        return Json{{"sevenDaysSignPage", seven},
                    {"welfareLevelInfo",
                     Json::array({{{"id", 1}, {"nextLevelExp", 50}, {"bonusNum", -1}},
                                  {{"id", 2}, {"nextLevelExp", 100}, {"bonusNum", 11}},
                                  {{"id", 3}, {"nextLevelExp", 200}, {"bonusNum", 12}}})}}
            .dump();
    }
    void Open() {
        // The scripts must be in place before the base Open at the end of this function. A test
        // that opens the game twice gets the same record both times, with no passes made today and
        // the seven-day sign still open.
        red.ScriptRegister("D", Record().dump());
        red.ScriptTables("D", Tables());
        // This list only ever offers levels 1 and 2. Level 3 reaches the game through the reserve
        // list in a scripted pass reply.
        songs.Respond(kSongPath, [](const std::string&) {
            return fakes::GameServer::Reply{
                200,
                Json{{"levelId", 1},
                     {"reservePassList", Json::array({Level(1), Level(2)}).dump()},
                     {"lifeState", 0},
                     {"configMaxPassCount", 100}}
                    .dump(),
                {}};
        });
        ServerGameFixture::Open();
    }
    bool QuizAt(int level) {
        // The right passID is not enough on its own: the quiz must also be active, with curIndex
        // at -1 and no verdict pending, so a level that is still being judged does not count as
        // ready.
        return PumpUntil(
            [level] {
                SongManager* s = SongManager::Instance();
                return GameRun::Active(kQuiz) && s && s->curLevelData &&
                       s->curLevelData->passID == level && s->curIndex == -1 &&
                       !s->AwaitingVerdict();
            },
            15);
    }
    // The pass path the game uses for strategy "D", found from the first answer.
    bool Answer(int i) {
        // Taken before the tap, so that a request sent while the tap is being handled still raises
        // the count.
        const size_t before = red.RequestCount();
        if (!game.Tap(std::string(kQuiz) + "/Answers/Answer" + std::to_string(i) + "/Button"))
            return false;
        return PumpUntil(
            [&] {
                for (const auto& r : red.Requests())
                    if (r.path.find("pass") != std::string::npos &&
                        (passPath.empty() || r.path == passPath)) {
                        passPath = r.path;
                        return red.RequestCount() > before;
                    }
                return false;
            },
            6);
    }
    void ScriptPass(double reward, double balance, int hadAdShow, int level, int today = 1) {
        // The lambda copies the arguments because it runs after this call has returned. `level` is
        // the one being answered: with 1, the reply names level 2 as next and lists levels 2 and
        // 3. `balance` is the total after the pass, so callers keep it in step with `reward`. The
        // 7 matches totalPassCount in Record().
        red.Respond("//b/signature/pass", [=](const Json&, fakes::RedPacketServer::State&) {
            return fakes::RedPacketServer::Reply{
                200,
                Json{{"result", 1},
                     {"redMoney", reward},
                     {"bonusType", 0},
                     {"currentMoney", balance},
                     {"todayPassCount", today},
                     {"totalPassCount", 7 + today},
                     {"hadAdShow", hadAdShow},
                     {"levelId", level + 1},
                     {"reservePassList", Json::array({Level(level + 1), Level(level + 2)}).dump()},
                     {"lifeState", 0},
                     {"errorCount", 0}}
                    .dump(),
                {}};
        });
    }
    // Used in failure messages. gtest evaluates the streamed part only when an assertion fails, so
    // the list shows the requests made up to that moment.
    std::string Paths() const {
        std::string all;
        for (const auto& r : red.Requests()) all += r.path + " ";
        return all;
    }
};

TEST_F(Red4GameTest, ARightAnswerPaysThroughTheRewardPopUpAndTheTripleUpVideo) {
    Open();
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizAt(1)) << Paths();
    ASSERT_TRUE(PumpUntil([] { return Window("Red4AutoWindow") != nullptr; }, 3));
    EXPECT_EQ(Window("Red4SignWindow"), nullptr) << "a first run opens no sign-in by itself";
    ASSERT_TRUE(PumpUntil([] { return CashBar() == "1.50元"; }, 3)) << CashBar();
    auto& net = fakes::FakeAdAdapter::Network("fakea");

    // 1.5 plus the reward of 0.5 gives 2.0. The 2 for hadAdShow goes with the interstitial that is
    // expected once the pop-up closes; the next pass sends 0.
    ScriptPass(0.5, 2.0, 2, 1);
    ASSERT_TRUE(Answer(1)) << Paths();
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) != nullptr; }, 3)) << Paths();
    EXPECT_TRUE(red.Rejections().empty());
    EXPECT_EQ(WindowText(kReward, "Panel/RedMoney"), "+0.50元");
    EXPECT_EQ(WindowText(kReward, "Panel/Balance"), "余额 2.00元");
    EXPECT_EQ(WindowText(kReward, "Panel/CloseBtn/Desc"), "2s");
    // Slightly more than a second, so that each tick has surely happened. Two of these make 2.1
    // seconds, just past the two-second countdown.
    Pump(1.05f);
    EXPECT_EQ(WindowText(kReward, "Panel/CloseBtn/Desc"), "1s");
    Pump(1.05f);
    EXPECT_EQ(WindowText(kReward, "Panel/CloseBtn/Desc"), "直接领取");
    // Read just before the close, so the one extra showing checked below can be put down to
    // closing this window.
    const int interstitials = net.interstitial.shows;
    ASSERT_TRUE(TapInWindow(kReward, "Panel/CloseBtn"));
    ASSERT_TRUE(QuizAt(2)) << "closing starts the next song";
    EXPECT_EQ(net.interstitial.shows, interstitials + 1);
    EXPECT_EQ(net.interstitial.lastPosition, "GamePassServerCtrl");
    ASSERT_TRUE(PumpUntil([] { return CashBar() == "2.00元"; }, 5)) << CashBar();

    // "3倍领取": the video, the doubling, then the tripled balance.
    ScriptPass(0.5, 2.5, 0, 2, 2);
    // The pass brings 2.0 to 2.5 and the doubling adds 1.0 for 3.5. The video window shows both
    // gains together, 0.5 + 1.0, as "+1.50元".
    red.Script("/d/double/reward",
               {200, Json{{"redMoney", 1.0}, {"bonusType", 0}, {"currentMoney", 3.5}}.dump(), {}});
    ASSERT_TRUE(Answer(0));
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) != nullptr; }, 3));
    game.Seconds(0.3f);
    // Number of ad reports before the video; the later wait needs it to exceed this, so earlier
    // reports cannot satisfy it.
    const size_t counts = red.RequestsTo("/ad/counting").size();
    ASSERT_TRUE(TapInWindow(kReward, "Panel/DoubleBtn"));
    EXPECT_EQ(net.reward.lastPosition, "DoubleRewardGamePass");
    ASSERT_TRUE(PumpUntil([] { return Window("Red2GetADRewardWindow") != nullptr; }, 4)) << Paths();
    EXPECT_EQ(Json::parse(red.RequestsTo("/d/double/reward").at(0).body)["doubleType"], 2);
    EXPECT_EQ(WindowText("Red2GetADRewardWindow", "Panel/Desc"), "<size=66>余额 +1.50元</size>");
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) == nullptr; }, 1));
    ASSERT_TRUE(QuizAt(3)) << "the doubling moves the level on";
    ASSERT_TRUE(PumpUntil([&] { return red.RequestsTo("/ad/counting").size() > counts; }, 3));
    ASSERT_TRUE(PumpUntil([] { return CashBar() == "3.50元"; }, 5)) << CashBar();
    // By now one reward was closed by hand and the next one tripled; the number kept under this
    // key has to end at 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Red4GetCashRewardWindowContinuousCloseNum"), 0);
}

}  // namespace

namespace {

TEST_F(Red4GameTest, TheSecondRunOpensTheSignInAboveTheBaseWindowAndSignsTheSevenDayRow) {
    Open();
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizAt(1)) << Paths();
    EXPECT_EQ(Window("Red4SignWindow"), nullptr);
    // Closing and reopening within one test is what makes the second run. The checks above show
    // that the first run brought no sign-in window.
    game.Close();

    Open();
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(PumpUntil([] { return Window("Red4SignWindow") != nullptr; }, 10)) << Paths();
    ASSERT_TRUE(PumpUntil([] { return Window("Red4AutoWindow") != nullptr; }, 5));
    auto* windows = vumo::uiframework::GameUIManager::Peek();
    EXPECT_GT(windows->GetLayerThanTNum("Red4AutoWindow"), 0) << "the sign-in lies above";
    EXPECT_NE(WindowText("Red4SignWindow", "Panel/Sign1/Desc").find("已连续签到3/10天"),
              std::string::npos);
    auto* sign = windows->GetUI<vumo::cashRedPacket::Red4SignWindow>();
    ASSERT_NE(sign, nullptr);
    // Guards the indexes used below; a shorter list would make them read past its end.
    ASSERT_GE(sign->red4Sign7ListItems.size(), 7u);
    // Indexes start at 0: with three days signed, item 2 is the last signed day and item 3 is
    // today's.
    EXPECT_TRUE(sign->red4Sign7ListItems[3]->IsHighlighted());
    EXPECT_TRUE(sign->red4Sign7ListItems[2]->IsSigned());

    // The reply is scripted for signType 2, the seven-day row. It takes the balance from 1.5 to
    // 1.9 and the day count from 3 to 4.
    red.Script("/d/signtrigger", {{"signType", 2}},
               {200,
                Json{{"result", true},
                     {"signType", 2},
                     {"bonusNum", 0.4},
                     {"currentMoney", 1.9},
                     {"sevenDaysHadSign", true},
                     {"sevenDaySignCount", 4}}
                    .dump(),
                {}});
    auto& net = fakes::FakeAdAdapter::Network("fakea");
    game.Seconds(0.4f);
    ASSERT_TRUE(TapInWindow("Red4SignWindow", "Panel/Sign2/Btn"));
    EXPECT_EQ(net.reward.lastPosition, "Red4SevenDaySignClick");
    ASSERT_TRUE(PumpUntil([&] { return !red.RequestsTo("/d/signtrigger").empty(); }, 4)) << Paths();
    EXPECT_EQ(Json::parse(red.RequestsTo("/d/signtrigger").at(0).body)["signType"], 2);
    // `sign` is a raw pointer fetched once, so the window has to stay open until these checks are
    // done. The wait is needed because the request going out does not mean its reply has been
    // applied.
    ASSERT_TRUE(PumpUntil([&] { return sign->red4Sign7ListItems[3]->IsSigned(); }, 3));
    EXPECT_EQ(WindowText("Red4SignWindow", "Panel/Sign2/Btn/Label"), "已签到");
    auto* toast = vumo::cashRedPacket::RedPacketTipsManager::Instance();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->_tips->text, "恭喜获得0.4元红包");
}

}  // namespace

namespace {

TEST_F(Red4GameTest, TheDaysFifteenthPassOpensTheWelfareWindowWhereClaimsFlyToTheBar) {
    fakes::RedPacketServer::RegisterExtras extras;
    // One cash offer of 0.3 yuan, passed as text; it is the source of the "提现0.3元" label checked
    // on the last tier.
    extras.cashPage = Json::array({{{"id", 12},
                                    {"cashId", 12},
                                    {"cashAmount", 0.3},
                                    {"cashType", 1},
                                    {"surplusCount", 1}}})
                          .dump();
    red.ScriptRegister("D", Record().dump(), {}, extras);
    Open();
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizAt(1)) << Paths();
    auto& net = fakes::FakeAdAdapter::Network("fakea");
    // The price the fake network reports for a video. The last check expects the same number in
    // the body of the adType 5 report.
    net.reward.price = 0.05;

    // The last argument makes this the day's 15th pass, which is what opens the welfare window
    // after the reward is closed. hadAdShow is 0 here.
    ScriptPass(0.5, 2.0, 0, 1, 15);
    ASSERT_TRUE(Answer(1));
    ASSERT_TRUE(PumpUntil([] { return Window(kReward) != nullptr; }, 3));
    game.Seconds(2.2f);
    ASSERT_TRUE(TapInWindow(kReward, "Panel/CloseBtn"));
    const std::string fuLi = "Red4FuLiWindow";
    ASSERT_TRUE(PumpUntil([&] { return Window(fuLi) != nullptr; }, 3)) << "after the 15th pass";
    game.Seconds(0.4f);
    // Level 3 needs 200 points in Tables() and the record holds 120, which leaves the 80 named in
    // the second text.
    EXPECT_EQ(WindowText(fuLi, "Panel/Top/Bar/Text"), "120/200");
    EXPECT_EQ(WindowText(fuLi, "Panel/Top/Desc1"), "收集200");
    EXPECT_EQ(WindowText(fuLi, "Panel/Top/Desc2"), "即可升级,还差80");
    auto* window =
        vumo::uiframework::GameUIManager::Peek()->GetUI<vumo::cashRedPacket::Red4FuLiWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->red4FuLiItems.empty());
    auto* tier = window->red4FuLiItems.back().Get();
    EXPECT_EQ(tier->cashNum->text, "提现0.3元");
    EXPECT_TRUE(tier->RedPoint->activeSelf());

    // 120 + 10 gives the 130 the bar must reach, and multipleExp supplies the 30 on the double
    // button. The non-zero surplusCanMultipleWelfareTime puts a wait in place of the remaining
    // count.
    red.Script("/ad/counting", {{"adType", 3}},
               {200,
                Json{{"adType", 3},
                     {"exp", 10},
                     {"multipleExp", 30},
                     {"welfareLevel", 3},
                     {"welfareExp", 130},
                     {"surplusCanMultipleWelfareAdCount", 2},
                     {"surplusCanMultipleWelfareTime", 120}}
                    .dump(),
                {}});
    ASSERT_TRUE(TapInWindow(fuLi, "Panel/GetOneBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red4FuliRewardWindow") != nullptr; }, 4)) << Paths();
    EXPECT_EQ(WindowText("Red4FuliRewardWindow", "Panel/CurrNum"), "+10");
    EXPECT_EQ(WindowText("Red4FuliRewardWindow", "Panel/DoubleBtn/Label"), "领取30");
    ASSERT_TRUE(PumpUntil([&] { return WindowText(fuLi, "Panel/Top/Bar/Text") == "130/200"; }, 5));
    EXPECT_EQ(WindowText(fuLi, "Panel/GetOneBtn/Remain").find("今日剩余"), std::string::npos)
        << "the wait shows instead";
    game.Seconds(0.4f);
    ASSERT_TRUE(TapInWindow("Red4FuliRewardWindow", "Panel/CloseBtn"));
    ASSERT_TRUE(PumpUntil([] { return Window("Red4FuliRewardWindow") == nullptr; }, 2));

    red.Script("/ad/counting", {{"adType", 5}},
               {200, Json{{"adType", 5}, {"surplusNoMultipleWelfareAdCount", 1}}.dump(), {}});
    game.Seconds(0.4f);  // the reward window's exit
    ASSERT_TRUE(TapInWindow(fuLi, "Panel/WatchAdBtn"));
    EXPECT_EQ(net.reward.lastPosition, "Red4FuliWatchClick");
    // Both buttons report to the same path, and the earlier claim already left an adType 3 entry
    // there, so the bodies are searched for type 5 instead of counting requests.
    ASSERT_TRUE(PumpUntil(
        [&] {
            for (const auto& r : red.RequestsTo("/ad/counting"))
                if (Json::parse(r.body).value("adType", 0) == 5) return true;
            return false;
        },
        4));
    for (const auto& r : red.RequestsTo("/ad/counting")) {
        Json body = Json::parse(r.body);
        if (body.value("adType", 0) == 5) {
            EXPECT_DOUBLE_EQ(body["price"].get<double>(), 0.05);
        }
    }
}

}  // namespace
