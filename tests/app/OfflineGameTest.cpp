/*
 * Plays the song quiz without servers, by tapping objects named by their scene path and then
 * reading texts, preferences and the coin and life counts. Each test starts on an empty data
 * directory, enters the main scene and waits for QuizReady before it touches SongManager. Levels,
 * coins, lives and hints are kept in preferences, so the tests also check there what has been
 * saved. Waits run on game time and carry a limit, so a window that never shows fails its test
 * instead of hanging it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "OfflineGameFixture.h"
#include "app/GameRun.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "framework/gameui/UIManager.h"
#include "game/CoinsSystem.h"
#include "game/GameplayConstants.h"
#include "game/LivesSystem.h"
#include "game/Main.h"
#include "game/SongManager.h"
#include "game/SoundItem.h"

using gametest::GameRun;
namespace Prefs = engine::PlayerPrefs;

namespace {

constexpr const char* kQuiz = "MainScene(Clone)/Quiz";

struct OfflineGameTest : gametest::OfflineGameFixture {
    OfflineGameTest() : OfflineGameFixture("offline") {}

    // LivesRefillOnTheirTimer moves the clock ahead. The override goes only after the game is
    // closed, so the running game never sees time jump back, and the next test starts on the real
    // clock.
    void TearDown() override {
        OfflineGameFixture::TearDown();
        engine::SetNowOverride(std::nullopt);
    }
    // Until the quiz shows a level whose clip has started.
    bool QuizReady() {
        // The loaded clip data alone is not enough: curIndex has to be -1 as well, the value it
        // has before an answer is picked. After a finished level this keeps the wait from ending
        // on the old question.
        return game.Until(
            [] {
                SongManager* songs = SongManager::Instance();
                return GameRun::Active(kQuiz) && songs && songs->localData && songs->curIndex == -1;
            },
            10);
    }
    // Path of the button for answer `i`, which runs from 0 to 2. Children such as `/Title` and
    // `/Exclude` are reached by appending to it.
    static std::string Answer(int i) {
        return std::string(kQuiz) + "/Answers/Answer" + std::to_string(i) + "/Button";
    }
    // Gives 0 unless 0 is the right answer, and then 1. It reads SongManager directly, so call it
    // only once QuizReady has returned true.
    static int WrongAnswer() { return SongManager::Instance()->curAnswer == 0 ? 1 : 0; }
    static bool Shown(WindowType type) {
        // No UIManager yet counts as not shown, which lets this be polled at any time.
        UIManager* ui = UIManager::Instance();
        return ui && ui->IsShown(type);
    }
};

TEST_F(OfflineGameTest, ConsentThenMainScreenThenQuiz) {
    ASSERT_TRUE(GameRun::Active("Home(Clone)/Play"));
    // Without the consent the play button stays.
    ASSERT_TRUE(game.Tap("Home(Clone)/Play"));
    // Leaves a scene that starts by mistake a second to appear before its absence is checked.
    game.Seconds(1);
    EXPECT_EQ(GameRun::Find("MainScene(Clone)"), nullptr);
    ASSERT_TRUE(game.EnterMainScene());
    EXPECT_EQ(GameRun::TextOf("MainScene(Clone)/Home/Title"), "猜歌达人");
    ASSERT_TRUE(QuizReady());
    EXPECT_EQ(GameRun::TextOf(std::string(kQuiz) + "/Describe"), "这是什么歌？");
    EXPECT_EQ(GameRun::TextOf(std::string(kQuiz) + "/Top/Level"), "第1关");
    for (int i = 0; i < 3; ++i) {
        std::string title = GameRun::TextOf(Answer(i) + "/Title");
        EXPECT_FALSE(title.empty()) << i;
    }
}

TEST_F(OfflineGameTest, RightAnswerPaysAndNextLevelFollows) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    // Taken before the tap, because the reward is checked as a difference: a start with 100 coins
    // has to end at 120.
    const int coins = CoinsSystem::Coins();
    SongManager* songs = SongManager::Instance();
    ASSERT_TRUE(game.Tap(Answer(songs->curAnswer)));
    EXPECT_EQ(GameRun::TextOf(std::string(kQuiz) + "/Describe"), "回答正确");
    ASSERT_TRUE(game.Until([] { return Shown(WindowType::GameWinWindow); }, 3));
    EXPECT_EQ(CoinsSystem::Coins(), coins + 20);
    // The next level is saved while the win window is still open, so leaving the game here would
    // not lose the pass.
    EXPECT_EQ(Prefs::GetInt(Main::LevelIdKey), 2);
    EXPECT_EQ(Prefs::GetString(Main::FirstSongNameKey), songs->gameWinWindowData->songName);
    game.Seconds(1.5f);  // the window's entry
    ASSERT_TRUE(game.Tap("Windows(Clone)/GameWinWindow(Clone)/Content/Next"));
    ASSERT_TRUE(game.Until([] { return !Shown(WindowType::GameWinWindow); }, 2));
    ASSERT_TRUE(QuizReady());
    EXPECT_EQ(GameRun::TextOf(std::string(kQuiz) + "/Top/Level"), "第2关");
    EXPECT_EQ(Main::instance()->reallevelId, 2);
}

TEST_F(OfflineGameTest, WrongAnswerCostsALifeAndOpensTheFailWindow) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    // Read before the tap, as the loss is checked against it.
    const int lives = LivesSystem::Lives();
    ASSERT_TRUE(game.Tap(Answer(WrongAnswer())));
    // A second tap changes nothing.
    ASSERT_TRUE(game.Tap(Answer(SongManager::Instance()->curAnswer)));
    // The fail window is awaited first, so the checks below see the finished outcome: one life
    // gone in spite of two taps, no win window, and the saved level still 1.
    ASSERT_TRUE(game.Until([] { return Shown(WindowType::GameFailWindow); }, 3));
    EXPECT_EQ(LivesSystem::Lives(), lives - 1);
    EXPECT_FALSE(Shown(WindowType::GameWinWindow));
    EXPECT_EQ(Prefs::GetInt(Main::LevelIdKey), 1);
}

// The built-in configuration's cap is the stock a first start is given, so the shop reads "n/cap"
// with n never above it.
TEST_F(OfflineGameTest, FirstStartLivesMatchTheBuiltInCapInTheShop) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    const int cap = GameBrisko::Game::Common::GameplayConstants::MaxLives;
    EXPECT_EQ(LivesSystem::Lives(), cap);
    game.Frames(2);  // the bar's first frame
    EXPECT_EQ(GameRun::TextOf("MainScene(Clone)/Quiz/Top/LivesBar/Count"), std::to_string(cap));
    // One life has to go first, so that the stock and the cap differ in the shop. With a cap of 5
    // the panel reads "4/5" and the offer "+5".
    ASSERT_TRUE(game.Tap(Answer(WrongAnswer())));
    ASSERT_TRUE(game.Until([] { return Shown(WindowType::GameFailWindow); }, 3));
    // Opened directly through the manager, not by a tap in the fail window.
    UIManager::Instance()->ShowWindow(WindowType::BuyLivesWindow);
    ASSERT_TRUE(game.Until([] { return Shown(WindowType::BuyLivesWindow); }, 2));
    const std::string panel = "Windows(Clone)/BuyLivesWindow(Clone)/Panel";
    EXPECT_EQ(GameRun::TextOf(panel + "/Lives"), engine::Str(cap - 1, "/", cap));
    EXPECT_EQ(GameRun::TextOf(panel + "/Add"), engine::Str("+", cap));
}

TEST_F(OfflineGameTest, LivesRefillOnTheirTimer) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    Prefs::SetInt(LivesSystem::LivesKey, 3);  // below the cap, so a loss starts the countdown
    // Read back through LivesSystem, so the checks below also prove that it takes the stock from
    // this preference.
    const int lives = LivesSystem::Lives();
    ASSERT_TRUE(game.Tap(Answer(WrongAnswer())));
    ASSERT_TRUE(game.Until([] { return Shown(WindowType::GameFailWindow); }, 3));
    ASSERT_EQ(LivesSystem::Lives(), lives - 1);
    // Moves the clock two seconds past the time one life takes, so the refill is due without
    // waiting for it. The cast makes the step to milliseconds a 64-bit multiplication.
    engine::SetNowOverride(
        engine::NowMillis() +
        int64_t(GameBrisko::Game::Common::GameplayConstants::timeToNextLife + 2) * 1000);
    // The refill happens while the game runs, so a few frames must pass before the count is back
    // at 3.
    game.Frames(3);
    EXPECT_EQ(LivesSystem::Lives(), lives);
}

TEST_F(OfflineGameTest, HintDisablesOneWrongAnswerOncePerLevel) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    const std::string hint = std::string(kQuiz) + "/HintBtn";
    const int hints = Prefs::GetInt("num_boosters_Tips");
    // The first start has to hand out hints, or the tap below would have none to spend.
    ASSERT_GT(hints, 0);
    ASSERT_TRUE(game.Tap(hint));
    EXPECT_EQ(Prefs::GetInt("num_boosters_Tips"), hints - 1);
    SongManager* songs = SongManager::Instance();
    int excluded = 0;
    // The game chooses which wrong answer to cross out, so the loop accepts either one, but never
    // the right one, and counts that exactly one is marked.
    for (int i = 0; i < 3; ++i) {
        bool off = GameRun::Active(Answer(i) + "/Exclude");
        excluded += off;
        if (off) {
            EXPECT_NE(i, songs->curAnswer);
        }
    }
    EXPECT_EQ(excluded, 1);
    // The second use in the level is refused and costs nothing.
    ASSERT_TRUE(game.Tap(hint));
    EXPECT_EQ(Prefs::GetInt("num_boosters_Tips"), hints - 1);
}

TEST_F(OfflineGameTest, HintRefusedOnceTheAnswerIsChosen) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    SongManager* songs = SongManager::Instance();
    // Calls SongManager itself instead of tapping, so Tips() runs in the state right after the
    // choice. The refusal must also leave the level's SongTips flag unset.
    songs->ChoseCallBack(WrongAnswer());
    EXPECT_FALSE(songs->Tips());
    EXPECT_FALSE(songs->SongTips);
}

TEST_F(OfflineGameTest, SettingsSwitchSoundAndMusic) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    // Back hides the quiz and leads to the home page, where the settings button is.
    ASSERT_TRUE(game.Tap(std::string(kQuiz) + "/Top/Back"));
    ASSERT_FALSE(GameRun::Active(kQuiz));
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Home/TopBar/SettingBtn"));
    ASSERT_TRUE(GameRun::Active("MainScene(Clone)/Home/Settings"));
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Home/Settings/Panel/SoundBtn"));
    EXPECT_EQ(Prefs::GetInt("sound_enabled"), 0);
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Home/Settings/Panel/MusicBtn"));
    EXPECT_EQ(Prefs::GetInt("music_enabled"), 0);
    // A tap beside the pop-up closes it; the start button leads back into the quiz.
    auto* dim =
        GameRun::Find("MainScene(Clone)/Home/Settings/Mask")->GetComponent<engine::Button>();
    ASSERT_NE(dim, nullptr);
    // Fires the mask's click handler directly, without going through a tap at a screen position.
    dim->onClick.Invoke();
    ASSERT_FALSE(GameRun::Active("MainScene(Clone)/Home/Settings"));
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Home/StartBtn"));
    EXPECT_TRUE(GameRun::Active(kQuiz));
}

TEST_F(OfflineGameTest, EverythingPersistsAcrossARestart) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    ASSERT_TRUE(game.Tap(Answer(SongManager::Instance()->curAnswer)));
    ASSERT_TRUE(game.Until([] { return Shown(WindowType::GameWinWindow); }, 3));
    game.Seconds(1.5f);
    ASSERT_TRUE(game.Tap("Windows(Clone)/GameWinWindow(Clone)/Content/Next"));
    ASSERT_TRUE(QuizReady());
    // Failing the second level as well makes the lives differ from a fresh start, so a restart
    // that merely handed out the first stock again would be noticed.
    ASSERT_TRUE(game.Tap(Answer(WrongAnswer())));
    ASSERT_TRUE(game.Until([] { return Shown(WindowType::GameFailWindow); }, 3));
    Prefs::SetInt("music_enabled", 0);
    // Both are read before Close, while the game that owns them is still open.
    const int coins = CoinsSystem::Coins(), lives = LivesSystem::Lives();
    game.Close();

    // Opens the same directory without going through SetUp, which would delete it. The preferences
    // are checked before the main scene is entered, so they come from the disk and not from new
    // play.
    game.Open(dir.string());
    EXPECT_EQ(Prefs::GetInt(Main::LevelIdKey), 2);
    EXPECT_EQ(CoinsSystem::Coins(), coins);
    EXPECT_EQ(LivesSystem::Lives(), lives);
    EXPECT_EQ(Prefs::GetInt("music_enabled"), 0);
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    EXPECT_EQ(GameRun::TextOf(std::string(kQuiz) + "/Top/Level"), "第2关");
}

}  // namespace
