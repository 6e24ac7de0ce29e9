// The exam, explanation and picture-mode pieces in the real game on the manual clock: an exam
// cell through its looks and animations, choices and explanation items answering their taps,
// and the picture mode's screen starting levels with the cash bar only where it pays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "framework/gameui/GameWindow.h"
#include "framework/gameui/GameWindowCtrl.h"
#include "framework/gameui/UIManager.h"
#include "framework/ui/GameUIManager.h"
#include "game/ADBubbleManager.h"
#include "game/GameWinWindowData.h"
#include "game/GameplayConstants.h"
#include "game/Main.h"
#include "game/ScenesManager.h"
#include "game/SongManager.h"
#include "game/effects/GoldMoveManager.h"
#include "game/remnants/Choice.h"
#include "game/remnants/ExamGrid.h"
#include "game/remnants/ExplainItem.h"
#include "game/remnants/PictureManager.h"
#include "game/remnants/PicturePuzzleWindow.h"
#include "game/remnants/PictureScene.h"

using GameBrisko::Game::Common::GameplayConstants;
using gametest::GameRun;

namespace {

// Stands in for the explanation window, which this build does not have: records what it was
// shown with.
class ExplainWindowProbe
    : public vumo::uiframework::Window<ExplainWindowProbe, GameWindowCtrl, ExplainWindowData> {
public:
    // Static because the test never holds the window object itself; -1 means no show with
    // parameters has happened since the last reset.
    static inline int shownIdiom = -1;
    // A show without parameters leaves shownIdiom as it was, so -1 in the test can also mean that
    // the window came up but the idiom did not reach it.
    void OnShow() override {
        if (const ExplainWindowData* explain = params()) shownIdiom = explain->idiomId;
    }
};

// Each test owns one game and works in a temporary directory named after the process id, so
// parallel runs do not share files. Tests within one process do share the path, which is why it is
// wiped both before and after each of them.
struct RemnantPiecesTest : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("songquiz-remnant-pieces-" + std::to_string(::getpid()));
    GameRun game;

    void SetUp() override { std::filesystem::remove_all(dir); }
    // The game is closed first, so its data directory is not deleted from under a running game.
    void TearDown() override {
        game.Close();
        std::filesystem::remove_all(dir);
    }
    // Called by each test instead of SetUp, because one test has to write overlay files and
    // register a window before the game starts. The game's data goes into a subdirectory, which
    // leaves room for the overlay beside it under the same root.
    void Open(const std::string& overlay = {}) {
        game.Open((dir / "data").string(), overlay);
        ASSERT_TRUE(game.EnterMainScene());
        ASSERT_TRUE(game.Until([] { return GameRun::Active("MainScene(Clone)/Quiz"); }, 10));
    }
    // Hangs a fresh copy of the prefab under the main scene's root, so it can be called only after
    // Open.
    static engine::GameObject* Make(const std::string& prefab) {
        return engine::Layout::Instantiate("Prefabs/" + prefab, GameRun::Find("MainScene(Clone)"));
    }
    // False means the object is missing or the UI did not accept the tap. The extra frame lets the
    // effects of an accepted tap show before the caller checks them.
    bool Tap(engine::GameObject* go) {
        if (!go || !game.runtime->ui().Tap(go)) return false;
        game.Frames(1);
        return true;
    }
};

TEST_F(RemnantPiecesTest, ExamGridFillsBlanksLightsUpAfterItsPulseFailsLeavesAndResets) {
    Open();
    engine::GameObject* go = Make("ExamGrid");
    ASSERT_NE(go, nullptr);
    auto* grid = go->GetComponent<ExamGrid>();
    ASSERT_NE(grid, nullptr);
    const auto sprite = [grid] { return grid->image->sprite; };
    // The state's numeric value is the index into fillSprites, so the order of the sprites has to
    // follow the order of ExamState.
    const auto look = [grid](ExamState s) { return grid->fillSprites[size_t(s)]; };
    // Taken before any animation runs, since Leave moves the cell and the later checks compare
    // against this position.
    const engine::Vec2 rest = go->transform().anchoredPosition;

    grid->Fill("山");
    EXPECT_EQ(grid->word->text, "山");
    EXPECT_EQ(sprite(), look(ExamState::Static));
    grid->Blank();
    EXPECT_EQ(grid->word->text, "");
    EXPECT_EQ(grid->state, ExamState::Selection);
    EXPECT_EQ(sprite(), look(ExamState::Selection));

    // Filling again brings the cell back from Selection to Static, the state the check in
    // mid-pulse expects to find still in place.
    grid->Fill("山");
    grid->Success();
    game.Frames(6);  // 0.1 s: at the top of the pulse, not yet lit
    EXPECT_GT(go->transform().localScale.x, 1.15f);
    EXPECT_EQ(grid->state, ExamState::Static);
    // Together with the six frames this makes 0.3 s since Success, enough for the pulse to end
    // with the scale back at exactly 1.
    game.Seconds(0.2f);
    EXPECT_EQ(grid->state, ExamState::Success);
    EXPECT_EQ(sprite(), look(ExamState::Success));
    EXPECT_EQ(grid->word->color, engine::Color::White());
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 1);

    // No frame runs before the checks: Fail has to switch the sprite at once and take the word
    // from the white of Success back to its default colour.
    grid->Fail();
    EXPECT_EQ(sprite(), look(ExamState::Fail));
    EXPECT_EQ(grid->word->color, grid->Default);

    grid->Leave();
    // Long enough for the whole exit, which fades the cell to alpha 0 while it slides 20 units
    // down.
    game.Seconds(0.35f);
    EXPECT_FLOAT_EQ(grid->CanvasGroup->alpha, 0);
    EXPECT_EQ(go->transform().anchoredPosition, (rest - engine::Vec2{0, 20}));
    // Reset also works without a frame in between, and it clears the Fail look along with the fade
    // and the offset.
    grid->Reset();
    EXPECT_FLOAT_EQ(grid->CanvasGroup->alpha, 1);
    EXPECT_EQ(go->transform().anchoredPosition, rest);
    EXPECT_EQ(sprite(), look(ExamState::Static));

    // A reset halfway through leaving stops the animation where the cell rests.
    grid->Leave();
    game.Seconds(0.1f);
    grid->Reset();
    // If the exit were still running it would be complete by now, 0.1 + 0.3 = 0.4 s against the
    // 0.35 s allowed above, and the cell would be faded and 20 units lower.
    game.Seconds(0.3f);
    EXPECT_EQ(go->transform().anchoredPosition, rest);
    EXPECT_FLOAT_EQ(grid->CanvasGroup->alpha, 1);
    // So does a reset during the pulse: the cell does not light up afterwards.
    grid->Success();
    // Three frames are 0.05 s, halfway to the top of the pulse. The 0.3 s after the reset would be
    // enough for an uncancelled pulse to light the cell.
    game.Frames(3);
    grid->Reset();
    game.Seconds(0.3f);
    EXPECT_EQ(grid->state, ExamState::Static);
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 1);
}

TEST_F(RemnantPiecesTest, ChoiceTapHandsItsIdToTheCallerAndOneWithoutACallerIgnoresIt) {
    Open();
    std::vector<int> picked;
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = Make("Choice");
        ASSERT_NE(go, nullptr);
        // The three choices sit at x = -160, 0 and 160, so they do not lie on top of each other
        // when tapped.
        go->transform().anchoredPosition = {float(i - 1) * 160, -300};
        auto* choice = go->GetComponent<Choice>();
        choice->id = i;
        choice->Fill(std::string(1, char('A' + i)));
        choice->call = [&picked](int id) { picked.push_back(id); };
        objects.push_back(go);
    }
    EXPECT_EQ(objects[1]->GetComponent<Choice>()->word->text, "B");
    ASSERT_TRUE(Tap(objects[1]));
    ASSERT_TRUE(Tap(objects[2]));
    // Both the ids and their order count; choice 0 has not been tapped yet, so its id must not
    // appear.
    EXPECT_EQ(picked, (std::vector<int>{1, 2}));
    objects[0]->GetComponent<Choice>()->Reset();
    EXPECT_EQ(objects[0]->GetComponent<Choice>()->word->text, "");
    // A choice without a caller takes the tap and does nothing.
    objects[0]->GetComponent<Choice>()->call = nullptr;
    // The tap itself must still be accepted; what shows that nothing happened is that picked keeps
    // its two entries.
    ASSERT_TRUE(Tap(objects[0]));
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(RemnantPiecesTest, ExplainItemWithoutTheWindowSaysSoAndDoesNotBreak) {
    Open();
    engine::Log::SetEnabled(true);
    std::vector<std::string> lines;
    // The listener writes into a local vector, so it has to be removed before the vector goes out
    // of scope.
    const int listener =
        engine::Log::AddListener([&lines](const std::string& text, const std::string&,
                                          engine::LogLevel) { lines.push_back(text); });
    engine::GameObject* go = Make("ExplainItem");
    ASSERT_NE(go, nullptr);
    auto* item = go->GetComponent<ExplainItem>();
    item->Show(7, "雪上加霜");
    EXPECT_EQ(item->Word->text, "雪上加霜");
    ASSERT_TRUE(Tap(go));
    ASSERT_TRUE(Tap(go));  // and again: still only a log line
    engine::Log::RemoveListener(listener);
    EXPECT_FALSE(UIManager::Instance()->IsShown(WindowType::ExplainWindow));
    int said = 0;
    // Each matching line adds 1. Two taps must give exactly 2, so the message may be neither
    // dropped nor limited to the first tap.
    for (const auto& line : lines)
        said += line.find("explanation window is not available (idiom 7)") != std::string::npos;
    EXPECT_EQ(said, 2);
}

TEST_F(RemnantPiecesTest, ExplainItemOpensTheExplainWindowWithItsIdiom) {
    // The overlay repeats the folder layout of the prefabs and has to be complete before Open
    // hands its path to the game.
    const std::filesystem::path overlay = dir / "overlay";
    std::filesystem::create_directories(overlay / "Prefabs/UI/Window");
    // The temporary stream closes at the end of this statement, so the layout is fully on disk
    // before the game starts.
    std::ofstream(overlay / "Prefabs/UI/Window/ExplainWindow.layout")
        << R"({"name": "ExplainWindow", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
              "components": [{"component": "CanvasGroup"}, {"component": "GameWindowCtrl"}]})";
    RegisterWindow<ExplainWindowProbe>(WindowType::ExplainWindow, "ExplainWindow");
    // The field is static and would otherwise keep the idiom of an earlier show.
    ExplainWindowProbe::shownIdiom = -1;
    Open(overlay.string());
    engine::GameObject* go = Make("ExplainItem");
    ASSERT_NE(go, nullptr);
    go->GetComponent<ExplainItem>()->Show(12, "气吞山河");
    ASSERT_TRUE(Tap(go));
    EXPECT_TRUE(UIManager::Instance()->IsShown(WindowType::ExplainWindow));
    EXPECT_EQ(ExplainWindowProbe::shownIdiom, 12);
}

TEST_F(RemnantPiecesTest, PictureSceneShowsTheCashBarOnlyWhereRedPacketsPayAndAimsTheCoinsAtIt) {
    Open();
    engine::GameObject* go = Make("PictureScene");
    ASSERT_NE(go, nullptr);
    PictureScene* scene = go->GetComponent<PictureScene>();
    ASSERT_EQ(PictureScene::Instance(), scene);
    // Run twice on purpose, so that the Home tap at the end meets a scene that was initialised
    // more than once.
    scene->Init();
    scene->Init();
    Main* main = Main::instance();
    GoldMoveManager* coins = GoldMoveManager::Instance();
    ASSERT_NE(coins, nullptr);
    engine::GameObject* bar = &scene->CashBar->gameObject();
    // The bar is expected only when all three conditions hold: server mode, red packets on, and
    // strategy B or D. Each false case breaks just one of them, for example strategy A with both
    // flags on.
    struct Case {
        bool release, redEnvelope;
        const char* strategy;
        bool shown;
    };
    const Case cases[] = {
        {true, true, "B", true},   {true, true, "D", true},   {true, true, "A", false},
        {true, false, "B", false}, {false, true, "B", false},
    };
    const std::string strategy = main->UserType();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.strategy) + (c.release ? " server" : " offline") +
                     (c.redEnvelope ? " red packets on" : " red packets off"));
        // Starts each case without the cash bar as the coins' target, so an aim left by the case
        // before cannot decide the result.
        coins->Init(nullptr);
        GameplayConstants::Release = c.release;
        GameplayConstants::isOpenRedEnvelope = c.redEnvelope;
        main->SetUserType(c.strategy);
        scene->StartFillingGame(false);
        // Server mode is on only during the call itself. The frames that follow run offline, so
        // the bar's look has to come from what StartFillingGame decided.
        GameplayConstants::Release = false;
        game.Frames(2);
        EXPECT_EQ(bar->activeSelf(), c.shown);
        EXPECT_EQ(coins->Target() == bar, c.shown) << "the coins fly to the cash bar";
    }
    main->SetUserType(strategy);
    scene->StartFillingGame(false);  // back to the offline level

    // After a passed level the ad bubble comes (once its level count is reached).
    ADBubbleManager* bubbles = ADBubbleManager::Instance();
    ASSERT_NE(bubbles, nullptr);
    // The count is compared with its value here, not with zero, because the earlier calls belong
    // to the same running game.
    const int before = bubbles->times;
    GameplayConstants::nextLevel = true;
    scene->StartFillingGame(true);
    EXPECT_FALSE(GameplayConstants::nextLevel);
    EXPECT_EQ(bubbles->times, before + 1);
    // This time the flag is already cleared and the argument is false, so the count must stay
    // where it was.
    scene->StartFillingGame(false);
    EXPECT_EQ(bubbles->times, before + 1) << "only after a passed level";

    // The again button pays a rewarded video with a random picture.
    ASSERT_TRUE(Tap(&scene->AgainBtn->gameObject()));
    EXPECT_TRUE(game.Until(
        [] {
            // Peek can return null, so the manager is checked before it is asked for the window.
            auto* windows = vumo::uiframework::GameUIManager::Peek();
            return windows && windows->GetUI("PicturePuzzleWindow");
        },
        5));
    EXPECT_FALSE(PictureManager::Instance()->curIdiom.empty());
    // The puzzle is closed and given half a second to go, so it is out of the way of the Home tap.
    vumo::uiframework::GameUIManager::Peek()->CloseUI<PicturePuzzleWindow>();
    game.Seconds(0.5f);

    // Home leaves the quiz for the main screen, once per tap however often Init ran.
    ASSERT_TRUE(ScenesManager::Instance()->QuizShown());
    ASSERT_TRUE(Tap(&scene->Home->gameObject()));
    game.Seconds(0.5f);
    EXPECT_FALSE(ScenesManager::Instance()->QuizShown());
}

}  // namespace
