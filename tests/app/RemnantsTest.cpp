// The puzzle remnants in the real game on the manual clock: the picture puzzle from its load to
// a wrong and a right answer, the pet window's states and purchases, the title ladder with the
// growing character.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/GameRun.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowBase.h"
#include "framework/ui/Windows.h"
#include "game/CoinsSystem.h"
#include "game/GameplayConstants.h"
#include "game/GuessSongScene.h"
#include "game/Main.h"
#include "game/remnants/FameWindow.h"
#include "game/remnants/PictureFillManager.h"
#include "game/remnants/PictureManager.h"
#include "game/remnants/PicturePuzzleWindow.h"
#include "game/remnants/Upgrade.h"

using gametest::GameRun;
namespace prefs = engine::PlayerPrefs;

namespace {

// Every test starts with the game already open in the main scene and an emptied data directory.
// The helpers look windows up by name each time instead of keeping pointers, since the windows
// open and close during a test.
struct RemnantsTest : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("songquiz-remnants-" + std::to_string(::getpid()));
    GameRun game;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        game.Open(dir.string());
        // A fatal failure here makes the test framework skip the test body, while TearDown still
        // runs and cleans up.
        ASSERT_TRUE(game.EnterMainScene());
        // The tiles and the random pictures depend on chance, so the seed in the output ties a
        // failure to its run.
        std::printf("random seed %llu\n", (unsigned long long)engine::Random::CurrentSeed());
    }
    void TearDown() override {
        game.Close();
        std::filesystem::remove_all(dir);
    }
    // Null both when there is no window manager and when the window is not there, which lets the
    // tests use null as the sign that a window has closed.
    static vumo::uiframework::WindowBase* Window(const std::string& name) {
        auto* windows = vumo::uiframework::GameUIManager::Peek();
        return windows ? windows->GetUI(name) : nullptr;
    }
    // The path starts at the window's panel root. A missing window, root or child all end in null,
    // so callers need just one check.
    static engine::GameObject* In(const std::string& window, const std::string& path) {
        auto* w = Window(window);
        engine::GameObject* root = w ? w->PanelRoot() : nullptr;
        return root ? root->FindChild(path) : nullptr;
    }
    // A missing object or text yields a marker containing the path, not an empty string. Otherwise
    // a check that a cell is empty would also pass when the cell does not exist.
    static std::string TextIn(const std::string& window, const std::string& path) {
        engine::GameObject* go = In(window, path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none: " + path + ">";
    }
    // Runs one frame after an accepted tap, so the next lookup already sees its effect.
    bool TapIn(const std::string& window, const std::string& path) {
        engine::GameObject* go = In(window, path);
        if (!go || !game.runtime->ui().Tap(go)) return false;
        game.Frames(1);
        return true;
    }
    bool Opened(const std::string& name) {
        if (!game.Until([&] { return Window(name) != nullptr; }, 2)) return false;
        game.Seconds(0.4f);  // the entry
        return true;
    }
    // SONGQUIZ_SCREENSHOT_DIR keeps a picture of the screen.
    void Shot(const std::string& name) {
        if (const char* keep = std::getenv("SONGQUIZ_SCREENSHOT_DIR")) {
            EXPECT_TRUE(
                game.runtime->SaveScreenshot((std::filesystem::path(keep) / name).string()));
        }
    }
    static std::string Tile(int i) { return "Panel/Tiles/Tile" + std::to_string(i); }
    static std::string Cell(int i) { return "Panel/Answer/Cell" + std::to_string(i); }
    // The tile holding `character`, -1 when none shows it.
    static int TileWith(const std::string& character) {
        for (int i = 0; i < 4; ++i)
            if (engine::GameObject* fill = In("PicturePuzzleWindow", Tile(i) + "/Fill");
                fill && fill->activeSelf() &&
                TextIn("PicturePuzzleWindow", Tile(i) + "/Fill/Word") == character)
                return i;
        return -1;
    }
};

TEST_F(RemnantsTest, PicturePuzzleLoadsAWrongFillShakesAndEmptiesTheRightOneMovesOn) {
    ASSERT_TRUE(vumo::uiframework::Windows::Open("PicturePuzzleWindow", PicturePuzzleParams{3}));
    ASSERT_TRUE(Opened("PicturePuzzleWindow"));
    EXPECT_EQ(PictureManager::Instance()->curIdiom, "欺上瞒下");
    Shot("picture_puzzle.png");
    const auto chars = PictureFillManager::SplitChars("欺上瞒下");
    // The tiles are shuffled, so the order is ignored, but a multiset still counts a repeated
    // character as often as it occurs.
    std::multiset<std::string> onTiles;
    for (int i = 0; i < 4; ++i)
        onTiles.insert(TextIn("PicturePuzzleWindow", Tile(i) + "/Fill/Word"));
    EXPECT_EQ(onTiles, std::multiset<std::string>(chars.begin(), chars.end()));
    EXPECT_TRUE(In("PicturePuzzleWindow", Cell(0) + "/Back")->activeSelf())
        << "first cell selected";

    // Wrong: the last two characters swapped.
    for (const char* c : {"欺", "上", "下", "瞒"})
        ASSERT_TRUE(TapIn("PicturePuzzleWindow", Tile(TileWith(c)) + "/Fill")) << c;
    EXPECT_EQ(TextIn("PicturePuzzleWindow", Cell(3) + "/Content/Word"), "瞒");
    EXPECT_EQ(TileWith("欺"), -1) << "a used tile hides";
    auto* row = In("PicturePuzzleWindow", "Panel/Answer");
    // The resting place is read before the shake begins, as the reference for both the movement
    // and the return.
    const float restX = row->transform().anchoredPosition.x;
    game.Seconds(0.55f);
    bool shook = false;
    // Sampled frame by frame, because a single look could catch the row just as it swings through
    // its resting place.
    for (int f = 0; f < 20; ++f) {
        game.Frames(1);
        shook = shook || row->transform().anchoredPosition.x != restX;
    }
    EXPECT_TRUE(shook);
    // Leaves time for the shake to end and for the characters to go back, so that the next answer
    // starts from four empty cells.
    game.Seconds(0.6f);
    EXPECT_FLOAT_EQ(row->transform().anchoredPosition.x, restX);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextIn("PicturePuzzleWindow", Cell(i) + "/Content/Word"), "") << i;
        EXPECT_NE(TileWith(chars[size_t(i)]), -1) << "every tile back: " << i;
    }

    // Taking a character back: tapping a filled cell empties it and returns its tile.
    ASSERT_TRUE(TapIn("PicturePuzzleWindow", Tile(TileWith("上")) + "/Fill"));
    ASSERT_TRUE(TapIn("PicturePuzzleWindow", Cell(0) + "/Content"));
    EXPECT_EQ(TextIn("PicturePuzzleWindow", Cell(0) + "/Content/Word"), "");
    EXPECT_NE(TileWith("上"), -1);

    // Right: the cells light up one by one, then the game moves on to the next song level.
    const int level = Main::instance()->reallevelId;
    // The cells are empty again at this point, so tapping the characters in idiom order puts each
    // one in its own cell.
    for (const auto& c : chars)
        ASSERT_TRUE(TapIn("PicturePuzzleWindow", Tile(TileWith(c)) + "/Fill")) << c;
    ASSERT_TRUE(game.Until([] { return Window("PicturePuzzleWindow") == nullptr; }, 2));
    EXPECT_EQ(Main::instance()->reallevelId, level + 1);
}

TEST_F(RemnantsTest, PictureLevelsOutOfRangeTakeARandomPictureAndTilesAreShuffled) {
    ASSERT_TRUE(vumo::uiframework::Windows::Open("PicturePuzzleWindow", PicturePuzzleParams{99}));
    ASSERT_TRUE(Opened("PicturePuzzleWindow"));
    PictureManager* pictures = PictureManager::Instance();
    std::set<std::string> idioms, firstTiles;
    for (int i = 0; i < 40; ++i) {
        // Alternates between 0 and 99, so both sides of the valid range are tried twenty times
        // each.
        pictures->LoadLevel(i % 2 ? 99 : 0);
        EXPECT_NE(std::find(PictureManager::kIdioms.begin(), PictureManager::kIdioms.end(),
                            pictures->curIdiom),
                  PictureManager::kIdioms.end());
        idioms.insert(pictures->curIdiom);
        // A fixed level in between keeps the characters the same, so any change on the first tile
        // comes from the shuffle alone.
        pictures->LoadLevel(2);  // 哭笑不得: four different characters
        firstTiles.insert(TextIn("PicturePuzzleWindow", Tile(0) + "/Fill/Word"));
    }
    EXPECT_GT(idioms.size(), 10u);
    // With an even shuffle a given character misses the first tile in all 40 rounds with a chance
    // of 0.75 to the power of 40, about 1 in 100,000, so a failure by bad luck is very unlikely.
    EXPECT_EQ(firstTiles.size(), 4u) << "each character leads sometimes";
}

TEST_F(RemnantsTest, AgainRewardOpensARandomPicture) {
    GuessSongScene* scene = nullptr;
    // The lambda stores the instance as well as testing it, so scene is set once the wait
    // succeeds.
    ASSERT_TRUE(game.Until([&] { return (scene = GuessSongScene::Instance()) != nullptr; }, 10));
    // The reward handler is called directly, so no video has to play for the picture to open.
    scene->AgainADHandler();
    ASSERT_TRUE(Opened("PicturePuzzleWindow"));
    EXPECT_FALSE(PictureManager::Instance()->curIdiom.empty());
    ASSERT_TRUE(TapIn("PicturePuzzleWindow", "Panel/CloseBtn"));
    EXPECT_TRUE(game.Until([] { return Window("PicturePuzzleWindow") == nullptr; }, 2));
}

TEST_F(RemnantsTest, PetsShowTheirStatesAndALockedOneIsBoughtWithGold) {
    // The offline game goes straight into the quiz; the player comes back to the main screen.
    ASSERT_TRUE(game.Until([] { return GameRun::Active("MainScene(Clone)/Quiz"); }, 10));
    game.Seconds(1);
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Quiz/Top/Back"));
    game.Seconds(0.5f);
    // 1000 coins are chosen to cover the second pet at 800 but not the third at 1500, even before
    // anything is spent.
    prefs::SetInt(CoinsSystem::CoinsKey, 1000);
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Home/PetBtn"));
    ASSERT_TRUE(Opened("PetWindow"));
    // Reads a pet's state from the label of its button, which is where being in use, owned or
    // locked with a price can be told apart.
    auto state = [this](int i) {
        return TextIn("PetWindow", "Panel/List/Content/Pet" + std::to_string(i) + "/Use/Label");
    };
    EXPECT_EQ(TextIn("PetWindow", "Panel/List/Content/Pet0/Name"), "音符猫");
    EXPECT_EQ(state(0), "使用中");
    EXPECT_EQ(state(1), "800金币解锁");
    EXPECT_EQ(state(2), "1500金币解锁");
    // Buying takes 800 of the 1000 coins and also puts the new pet to use, so the first one drops
    // back to being merely owned.
    ASSERT_TRUE(TapIn("PetWindow", "Panel/List/Content/Pet1/Use"));
    EXPECT_EQ(CoinsSystem::Coins(), 200);
    EXPECT_EQ(state(0), "点击使用");
    EXPECT_EQ(state(1), "使用中");
    // The tap is accepted, but with too few coins neither the balance nor the label may change.
    ASSERT_TRUE(TapIn("PetWindow", "Panel/List/Content/Pet2/Use"));  // 200 of 1500
    EXPECT_EQ(CoinsSystem::Coins(), 200);
    EXPECT_EQ(state(2), "1500金币解锁");
    // Switching back to a pet already owned is free: the balance shown below is still 200.
    ASSERT_TRUE(TapIn("PetWindow", "Panel/List/Content/Pet0/Use"));
    EXPECT_EQ(state(0), "使用中");
    EXPECT_EQ(state(1), "点击使用");
    EXPECT_EQ(TextIn("PetWindow", "Panel/Coins"), "金币：200");
    Shot("pets.png");
}

TEST_F(RemnantsTest, TitleLadderGrowsTheCharacterToTheHeldTitleAndColoursTheRows) {
    Main* main = Main::instance();
    ASSERT_NE(main, nullptr);
    // Set before the window opens, so that the titles are worked out from this level. The level id
    // is one ahead of the number of levels passed.
    main->reallevelId = 41;  // 40 passed: the third title, "哼唱学徒" from level 40
    ASSERT_TRUE(vumo::uiframework::Windows::Open("FameWindow"));
    ASSERT_TRUE(Opened("FameWindow"));
    EXPECT_EQ(GameBrisko::Game::Common::GameplayConstants::FamesNum, 33);
    EXPECT_EQ(TextIn("FameWindow", "Panel/Character/Current"), "哼唱学徒");
    // The next title needs level 75 and 40 are passed, which leaves 75 - 40 = 35 levels to go.
    EXPECT_EQ(TextIn("FameWindow", "Panel/Character/Next"), "再过35关升级");
    // Three neighbouring rows cover the three colours: a title already passed, the one held now,
    // and one still locked at level 75.
    EXPECT_EQ(TextIn("FameWindow", "Panel/List/Content/Fame2/Fame"),
              "<color=#139FD1>乐坛新人</color>");
    EXPECT_EQ(TextIn("FameWindow", "Panel/List/Content/Fame3/Fame"),
              "<color=#945E0E>哼唱学徒</color>");
    EXPECT_EQ(TextIn("FameWindow", "Panel/List/Content/Fame3/Unlock"),
              "<color=#945E0E>完成第40关</color>");
    EXPECT_EQ(TextIn("FameWindow", "Panel/List/Content/Fame4/Unlock"),
              "<color=#979797>完成第75关</color>");
    // The stored grade is one less than the title's place in the ladder: the third title gives 2.
    EXPECT_EQ(prefs::GetInt(Upgrade::GradeKey("character_head")), 2) << "grown to the title held";
    EXPECT_EQ(In("FameWindow", "Panel/Character/Head/Image")->GetComponent<engine::Image>()->sprite,
              "shape:circle?size=96&fill=#26A69A");
    // There must be subscriptions while the window is open, or finding none after it closes would
    // prove nothing.
    EXPECT_EQ(main->upgrades.Empty(), false);
    Shot("titles.png");
    // Closed, the parts are gone and so are their subscriptions.
    ASSERT_TRUE(TapIn("FameWindow", "Panel/CloseBtn"));
    ASSERT_TRUE(game.Until([] { return Window("FameWindow") == nullptr; }, 2));
    // Waited for separately, because the subscriptions may end a little later than the window
    // disappears from the manager.
    EXPECT_TRUE(game.Until([main] { return main->upgrades.Empty(); }, 2)) << "with the window";
    EXPECT_TRUE(main->checkUpgrades.empty());
}

}  // namespace
