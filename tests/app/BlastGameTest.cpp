// The tap-to-blast game driven headless through the real game: from the quiz's switch into the
// "Game" scene, on the manual clock with a fixed random seed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "engine/core/DateTime.h"
#include "engine/layout/Layout.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "game/Main.h"
#include "game/SongManager.h"
#include "game/blast/Booster.h"
#include "game/blast/CurrencyManager.h"
#include "game/blast/EnergySystem.h"
#include "game/blast/GameManager.h"
#include "game/blast/ItemSpawner.h"
#include "game/blast/LevelLayout.h"
#include "game/blast/LevelManager.h"
#include "game/blast/MatchItem.h"
#include "game/blast/RoundTripTime.h"
#include "game/blast/TargetUI.h"
#include "game/blast/TimedRewards.h"

using gametest::GameRun;
namespace Prefs = engine::PlayerPrefs;
using namespace blast;

namespace {

constexpr const char* kRoot = "BlastGame(Clone)";
std::string At(const std::string& path) {
    return std::string(kRoot) + "/" + path;
}

// Each test starts with an empty data folder, which gives 100 coins, five energy and level 1 open.
// The order is fixed: write the overlay, open the game, then call EnterBlast. Stored values a test
// wants in place at the start are set before EnterBlast.
struct BlastGameTest : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("songquiz-blast-" + std::to_string(::getpid()));
    GameRun game;

    void SetUp() override {
        // The tests of one process share this path, so whatever the previous one saved has to go.
        std::filesystem::remove_all(dir);
        // The configuration switches the mini-game on.
        auto assets = std::filesystem::path(SONGQUIZ_SOURCE_DIR) / "assets/Resources/Configs";
        std::ifstream in(assets / "GameConfig/GameConfig.json");
        nlohmann::json configs = nlohmann::json::parse(in);
        // The change is made in a copy that goes to the overlay; the file among the assets stays
        // as it is.
        configs["configs"][0]["isOpenOther"] = true;
        std::filesystem::create_directories(dir / "overlay/Configs/GameConfig");
        std::ofstream(dir / "overlay/Configs/GameConfig/GameConfig.json") << configs.dump(1);
        Open();
    }
    void TearDown() override {
        // The game is closed before its folder is deleted, and a clock fixed by a test is released
        // for the next one.
        game.Close();
        engine::SetNowOverride(std::nullopt);
        std::filesystem::remove_all(dir);
    }
    // Separate from SetUp so that a test can close the game and open it again on the same saved
    // data.
    void Open() { game.Open((dir / "data").string(), (dir / "overlay").string()); }

    // Home, the main screen, the quiz, then the quiz's switch.
    bool EnterBlast() {
        if (!game.EnterMainScene()) return false;
        if (!game.Until([] { return GameRun::Active("MainScene(Clone)/Quiz/Top/GameSwitch"); }, 10))
            return false;
        if (!game.Tap("MainScene(Clone)/Quiz/Top/GameSwitch")) return false;
        // Waits for the level manager as well as the root, because the tests go straight to the
        // managers' instances.
        if (!game.Until([] { return GameRun::Active(kRoot) && LevelManager::instance(); }, 2))
            return false;
        game.Frames(2);
        return true;
    }
    // Dereferences without a check, so it may be used only once EnterBlast has succeeded.
    static GameManager& Gm() { return *GameManager::instance(); }
    bool OpenCard(int level) {
        if (!game.Tap(At("Map/Levels/Level" + std::to_string(level)))) return false;
        return game.Until([] { return LevelManager::instance()->levelCardShown(); }, 2);
    }
    // The board filled and at rest, taps allowed; false once the level has ended.
    bool BoardReady() {
        // Allowed taps are not enough: while bodies still move, neighbours change and a group
        // measured now could differ when it is tapped.
        auto ready = [] {
            auto* gm = GameManager::instance();
            return gm && gm->TapsAllowed() && gm->world()->awakeBodyCount() == 0;
        };
        // The end of the level also stops the wait, as a finished board would never become ready.
        // The state is then read afresh for the result.
        game.Until([&] { return ready() || Gm().HasEnded(); }, 20);
        return ready();
    }
    bool Play(int level) {
        // Stops at the first step that fails, so false can mean a card that did not open, a
        // refused tap or a board that did not settle.
        return OpenCard(level) && game.Tap(At("LevelWindow/Panel/Play")) && BoardReady();
    }
    static std::vector<MatchItem*> Items() {
        std::vector<MatchItem*> out;
        ItemSpawner* spawner = ItemSpawner::instance();
        if (!spawner) return out;
        // Burst items and those at height 3.5 or above are left out, so groups start from pieces
        // lower on the board.
        for (MatchItem* item : spawner->gameObject().GetComponentsInChildren<MatchItem>())
            if (!item->isDestroyed && item->UnitsPosition().y < 3.5f) out.push_back(item);
        return out;
    }
    static int GroupSize(MatchItem* item) {
        // A flood fill in which one list is both the queue and the set of visited items. If A
        // touches B and B touches C, it grows from A to A, B and then to A, B, C, giving 3. The
        // outer loop goes by index because the list grows while it is walked.
        std::vector<MatchItem*> seen{item};
        for (size_t i = 0; i < seen.size(); ++i)
            for (MatchItem* n : seen[i]->GetNeighbouringSameItems())
                if (std::find(seen.begin(), seen.end(), n) == seen.end()) seen.push_back(n);
        return int(seen.size());
    }
    // The item starting the largest (or smallest, of two or more) group; null when none.
    static MatchItem* Group(bool largest) {
        MatchItem* best = nullptr;
        int bestSize = 0;
        for (MatchItem* item : Items()) {
            int n = GroupSize(item);
            if (n < 2) continue;
            // The comparison is strict, so among groups of equal size the first one found stays.
            // That keeps the choice repeatable for a given board.
            if (!best || (largest ? n > bestSize : n < bestSize)) best = item, bestSize = n;
        }
        return best;
    }
    static MatchItem* Single() {
        for (MatchItem* item : Items())
            if (item->GetNeighbouringSameItems().size() == 1) return item;
        return nullptr;
    }
    bool TapItem(MatchItem* item) {
        // A null item gives false, which lets callers pass the result of Group directly. True says
        // that the interface took the tap, not that anything burst.
        bool ok = item && game.runtime->ui().Tap(&item->gameObject());
        game.Frames(2);
        return ok;
    }
    // Taps groups until the level ends; false when it did not.
    bool PlayOut(bool largest) {
        // The limit keeps a level that cannot end from looping forever. A round waits for the
        // board to rest, taps one group and goes on; with no group left the tap fails and the
        // result is false.
        for (int i = 0; i < 300; ++i) {
            if (Gm().HasEnded()) return true;
            if (!BoardReady()) return Gm().HasEnded();
            if (!TapItem(Group(largest))) return false;
            // Gives the burst time to set the board moving, so the next readiness check does not
            // see the old state of rest.
            game.Seconds(0.3f);
        }
        return Gm().HasEnded();
    }
    static std::string Message() { return GameRun::TextOf("MessageHandler(Clone)/Message/Text"); }
};

TEST_F(BlastGameTest, SwitchOpensTheGameWhereWinningLevelOnePaysOnce) {
    ASSERT_TRUE(EnterBlast());
    EXPECT_TRUE(GameRun::Active(At("Map")));
    auto button = [](int i) {
        return GameRun::Find(At("Map/Levels/Level" + std::to_string(i)))
            ->GetComponent<engine::Button>();
    };
    EXPECT_TRUE(button(1)->interactable);
    // Level 2 is locked at first: its button is off and its label blank until level 1 is won.
    EXPECT_FALSE(button(2)->interactable);
    EXPECT_EQ(GameRun::TextOf(At("Map/Levels/Level2/Label")), "");
    EXPECT_EQ(GameRun::TextOf(At("Map/Coins/Text")), "100");
    EXPECT_EQ(GameRun::TextOf(At("Map/Energy/Text")), "5/5");

    // Makes the start of a level cost energy, 5 becoming 4, whatever its result.
    EnergySystem::instance()->alwaysDecreaseEnergy = true;
    ASSERT_TRUE(OpenCard(1));
    EXPECT_EQ(GameRun::TextOf(At("LevelWindow/Panel/Title")), "LEVEL 1");
    EXPECT_EQ(GameRun::TextOf(At("LevelWindow/Panel/Target")), "Reach 300 points");
    ASSERT_TRUE(game.Tap(At("LevelWindow/Panel/Play")));
    EXPECT_EQ(EnergySystem::instance()->currentEnergy, 4);
    EXPECT_FALSE(GameRun::Active(At("Map")));
    ASSERT_TRUE(BoardReady());
    EXPECT_EQ(GameRun::TextOf(At("GameUI/TopBar/Moves")), "10");

    // A lone item costs nothing; a group costs one move and scores ten a piece.
    MatchItem* single = Single();
    ASSERT_NE(single, nullptr);
    // The tap itself is accepted; what must not change are the item and the ten moves.
    ASSERT_TRUE(TapItem(single));
    game.Seconds(0.5f);
    EXPECT_FALSE(single->isDestroyed);
    EXPECT_EQ(Gm().currentMoves, 10);
    MatchItem* group = Group(true);
    ASSERT_NE(group, nullptr);
    // Taken before the tap, because afterwards the items are gone and cannot be counted.
    const int size = GroupSize(group);
    ASSERT_TRUE(TapItem(group));
    EXPECT_EQ(Gm().currentMoves, 9);
    EXPECT_EQ(Gm().currentScore, size * 10);
    game.Seconds(1);
    // Whole-number division rounds down: four items score 40, and 40 * 100 / 300 shows as 13%. The
    // text is read a second after the score.
    EXPECT_EQ(GameRun::TextOf(At("GameUI/TopBar/ScoreBar/Percent")),
              std::to_string(size * 10 * 100 / 300) + "%");

    ASSERT_TRUE(PlayOut(true));
    ASSERT_TRUE(GameRun::Active(At("WinPanel")));
    // The first win opens level 2 and pays 25 coins on top of the starting 100.
    EXPECT_EQ(Prefs::GetInt("HIGHEST_LEVEL"), 2);
    EXPECT_EQ(Prefs::GetInt("COINS"), 125);
    ASSERT_TRUE(game.Tap(At("WinPanel/Panel/Next")));
    EXPECT_TRUE(GameRun::Active(At("Map")));
    EXPECT_FALSE(GameRun::Active(At("GameUI")));
    EXPECT_TRUE(button(2)->interactable);
    EXPECT_EQ(GameRun::TextOf(At("Map/Levels/Level2/Label")), "2");
    EXPECT_EQ(GameRun::TextOf(At("Map/Coins/Text")), "125");

    // Level 1 again: won, but nothing more.
    ASSERT_TRUE(Play(1));
    // A win on a level already passed must still show the win panel, so the missing payment below
    // is not due to a loss.
    ASSERT_TRUE(PlayOut(true));
    ASSERT_TRUE(GameRun::Active(At("WinPanel")));
    EXPECT_EQ(Prefs::GetInt("HIGHEST_LEVEL"), 2);
    EXPECT_EQ(Prefs::GetInt("COINS"), 125);
}

TEST_F(BlastGameTest, LosingCostsEnergyAndEnergyComesBackWithPlayTime) {
    ASSERT_TRUE(EnterBlast());
    EnergySystem& energy = *EnergySystem::instance();
    // Guards the default setting, under which starting a level is free and only losing it costs
    // energy.
    ASSERT_FALSE(energy.alwaysDecreaseEnergy);
    ASSERT_TRUE(Play(1));
    EXPECT_EQ(energy.currentEnergy, 5);  // spent on a loss only
    // Pairs only: ten moves of twenty points cannot reach 300.
    ASSERT_TRUE(PlayOut(false));
    EXPECT_TRUE(GameRun::Active(At("LoosePanel")));
    EXPECT_FALSE(GameRun::Active(At("WinPanel")));
    EXPECT_EQ(Gm().currentMoves, 0);
    EXPECT_EQ(energy.currentEnergy, 4);
    EXPECT_EQ(Prefs::GetInt("CURRENT_ENERGY"), 4);
    // The default of 1 covers the case in which a loss leaves no stored value at all.
    EXPECT_EQ(Prefs::GetInt("HIGHEST_LEVEL", 1), 1);
    ASSERT_TRUE(game.Tap(At("LoosePanel/Panel/Next")));

    // Brings the remaining four energy down to zero, so Play has to open the energy window and no
    // level is loaded.
    energy.AddEnergy(-4);
    ASSERT_TRUE(OpenCard(1));
    ASSERT_TRUE(game.Tap(At("LevelWindow/Panel/Play")));
    EXPECT_TRUE(GameRun::Active(At("EnergyWindow")));
    EXPECT_EQ(Gm().currentLevel(), nullptr);
    EXPECT_TRUE(GameRun::Active(At("Map")));

    // One energy per interval of play, counted from the last one.
    const double interval = energy.minutesToAddEnergy * 60.0;
    // Seconds of the current interval that have already gone by; the two times are in
    // milliseconds.
    const double counted = (energy.currentDateTime - energy.lastEnergyTime) / 1000.0;
    // Stops two seconds short of the interval, where nothing may be added yet. The three seconds
    // that follow pass the mark by one. Steps of a quarter second keep the number of frames low.
    game.Seconds(float(interval - counted) - 2, 0.25f);
    EXPECT_EQ(energy.currentEnergy, 0);
    game.Seconds(3, 0.25f);
    EXPECT_EQ(energy.currentEnergy, 1);
    EXPECT_EQ(GameRun::TextOf(At("Map/Energy/Text")), "1/5");
    // Another whole interval brings the second energy, so time past the mark is not lost.
    game.Seconds(float(interval), 0.25f);
    EXPECT_EQ(energy.currentEnergy, 2);

    // Buying one: 50 coins.
    ASSERT_TRUE(game.Tap(At("EnergyWindow/Panel/Buy")));
    // One energy on top of the two that came back, and 100 coins less 50.
    EXPECT_EQ(energy.currentEnergy, 3);
    EXPECT_EQ(Prefs::GetInt("COINS"), 50);
    EXPECT_EQ(Message(), "Energy Purchased");
}

TEST_F(BlastGameTest, BoostersAreBoughtAndUsed) {
    // Exactly the price of one shuffle, so the purchase leaves nothing for the bomb.
    Prefs::SetInt("COINS", 100);
    ASSERT_TRUE(EnterBlast());
    ASSERT_TRUE(game.Tap(At("Map/ShopButton")));
    ASSERT_TRUE(GameRun::Active(At("Shop")));
    game.Seconds(0.6f);  // the pop-up's entry
    ASSERT_TRUE(game.Tap(At("Shop/Panel/ShuffleRow/Buy")));
    EXPECT_EQ(Prefs::GetInt("COINS"), 0);
    EXPECT_EQ(GameRun::TextOf(At("Map/Coins/Text")), "0");
    EXPECT_EQ(Prefs::GetInt("BOOSTER_ITEM_SHUFFLER"), 1);
    EXPECT_EQ(Message(), "Item Purchased");
    // Lets the first message run its time before the next one is expected.
    game.Seconds(2.5f);
    ASSERT_TRUE(game.Tap(At("Shop/Panel/BombRow/Buy")));
    EXPECT_EQ(Message(), "You do not have enough coins");
    // A refused purchase must not leave a charge behind.
    EXPECT_EQ(Prefs::GetInt("BOOSTER_BOMB"), 0);
    ASSERT_TRUE(game.Tap(At("Shop/Panel/Close")));
    EXPECT_FALSE(GameRun::Active(At("Shop")));

    // Charges are written straight to the store before the level opens, so the shop is not needed
    // for them.
    Booster::AddCharges(RewardType::MORE_MOVES, 1);
    Booster::AddCharges(RewardType::BOMB, 1);
    ASSERT_TRUE(Play(1));
    EXPECT_EQ(GameRun::TextOf(At("GameUI/BoosterBar/Shuffle/Badge/Count")), "x1");

    ASSERT_TRUE(game.Tap(At("GameUI/BoosterBar/MoreMoves")));
    // Ten moves from the level and five from the booster. The later checks count from 15.
    EXPECT_EQ(Gm().currentMoves, 15);
    EXPECT_EQ(Message(), "+5 Moves");
    EXPECT_EQ(GameRun::TextOf(At("GameUI/BoosterBar/MoreMoves/Badge/Count")), "x0");
    ASSERT_TRUE(BoardReady());

    // The bomb: one item, no move.
    ASSERT_TRUE(game.Tap(At("GameUI/BoosterBar/Bomb")));
    EXPECT_TRUE(GameRun::Active(At("GameUI/BombTopBar")));
    MatchItem* group = Group(true);
    // A member of a real group is chosen, so a bomb that wrongly burst the neighbours too would
    // lower the count by more than one.
    ASSERT_NE(group, nullptr);
    const size_t before = Items().size();
    ASSERT_TRUE(TapItem(group));
    EXPECT_TRUE(group->isDestroyed);
    // Counted two frames after the tap, before a replacement has come below the height limit used
    // by Items.
    EXPECT_EQ(Items().size(), before - 1);
    EXPECT_EQ(Gm().currentMoves, 15);
    EXPECT_EQ(Gm().currentScore, 10);
    EXPECT_EQ(Prefs::GetInt("BOOSTER_BOMB"), 0);
    EXPECT_FALSE(Gm().isBombActivated);
    EXPECT_FALSE(GameRun::Active(At("GameUI/BombTopBar")));
    ASSERT_TRUE(BoardReady());

    // The shuffle: every item to another's place, taps blocked meanwhile.
    std::vector<std::pair<engine::Handle<MatchItem>, engine::Vec2>> places;
    // Handles instead of bare pointers, so an item destroyed during the shuffle is noticed by the
    // check below and not followed.
    for (MatchItem* item : Items()) places.emplace_back(item, item->UnitsPosition());
    ASSERT_TRUE(game.Tap(At("GameUI/BoosterBar/Shuffle")));
    EXPECT_EQ(Message(), "Items shuffled");
    EXPECT_TRUE(Gm().shuffling);
    EXPECT_EQ(Prefs::GetInt("BOOSTER_ITEM_SHUFFLER"), 0);
    // Half a second in, the shuffle is still running, so the tap that follows meets the block.
    game.Seconds(0.5f);
    MatchItem* target = Group(true);
    ASSERT_NE(target, nullptr);
    game.runtime->ui().Tap(&target->gameObject());
    game.Frames(2);
    EXPECT_FALSE(target->isDestroyed);
    EXPECT_EQ(Gm().currentMoves, 15);
    ASSERT_TRUE(game.Until([] { return !GameManager::instance()->shuffling; }, 2));
    int moved = 0;
    for (auto& [item, was] : places) {
        ASSERT_TRUE(item);
        engine::Vec2 d = item->UnitsPosition() - was;
        // Adds one for an item that lies more than 0.05 from its old place; the sum has to equal
        // the number of items.
        moved += d.Length() > 0.05f;
    }
    EXPECT_EQ(moved, int(places.size()));
    ASSERT_TRUE(BoardReady());
    ASSERT_TRUE(TapItem(Group(true)));
    // A normal tap works again and takes one move, 15 becoming 14.
    EXPECT_EQ(Gm().currentMoves, 14);
}

TEST_F(BlastGameTest, BoostersOfOneTypeShareTheirCharges) {
    ASSERT_TRUE(EnterBlast());
    // The game interface sleeps on the map: found from the root.
    engine::GameObject* bar = GameRun::Find(kRoot)->FindChild("GameUI/BoosterBar");
    engine::GameObject* bomb = bar->FindChild("Bomb");
    // The copy carries its own Booster component of the same type, so two objects compete for one
    // stored count.
    engine::GameObject* twin = engine::Layout::Clone(*bomb, bar);
    bomb->GetComponent<Booster>()->AddItem(1);
    twin->GetComponent<Booster>()->AddItem(1);
    EXPECT_EQ(Prefs::GetInt("BOOSTER_BOMB"), 2);
    // The last charge was added through the copy, so x2 on the original's badge shows that it was
    // refreshed as well.
    EXPECT_EQ(bar->FindChild("Bomb/Badge/Count")->GetComponent<engine::Text>()->text, "x2");
    // The copy must also hold the shared total, not just the one charge it added itself.
    EXPECT_EQ(twin->GetComponent<Booster>()->currentCount, 2);
}

TEST_F(BlastGameTest, EscapeLevelRescuesTheAnimalsThatReachTheFloor) {
    // Unlocks level 3, which would otherwise be closed to taps on the map.
    Prefs::SetInt("HIGHEST_LEVEL", 3);
    ASSERT_TRUE(EnterBlast());
    ASSERT_TRUE(OpenCard(3));
    EXPECT_EQ(GameRun::TextOf(At("LevelWindow/Panel/Target")), "Rescue all the animals");
    ASSERT_TRUE(game.Tap(At("LevelWindow/Panel/Play")));
    ASSERT_TRUE(BoardReady());
    Gm().currentMoves = 200;  // room enough to dig the animals out
    // Target numbers start at zero, so this is the second of two; the third place and the score
    // bar stay hidden.
    EXPECT_TRUE(GameRun::Active(At("GameUI/TopBar/Targets/Target1")));
    EXPECT_FALSE(GameRun::Active(At("GameUI/TopBar/Targets/Target2")));
    EXPECT_FALSE(GameRun::Active(At("GameUI/TopBar/ScoreBar")));
    ASSERT_TRUE(PlayOut(true));
    ASSERT_TRUE(GameRun::Active(At("WinPanel")));
    for (int i = 0; i < 2; ++i) {
        auto* target = GameRun::Find(At("GameUI/TopBar/Targets/Target" + std::to_string(i)))
                           ->GetComponent<TargetUI>();
        // Both the state of the target and the number on screen are checked, as they could drift
        // apart.
        EXPECT_TRUE(target->IsCompleted()) << i;
        EXPECT_EQ(
            GameRun::TextOf(At("GameUI/TopBar/Targets/Target" + std::to_string(i) + "/Amount")),
            "0");
    }
    EXPECT_EQ(Prefs::GetInt("HIGHEST_LEVEL"), 4);
    // The last one rescued is on its way to the counter.
    engine::GameObject* flying = GameRun::Find(At("FlyLayer"));
    // Counts animals under the fly layer that carry the rescued flag. It is called twice: right
    // after the win at least one is in flight, and later none may be left.
    auto rescued = [flying] {
        int n = 0;
        for (auto* animal : flying->GetComponentsInChildren<TargetAnimal>()) n += animal->rescued;
        return n;
    };
    EXPECT_GE(rescued(), 1);

    // The level is over: the board keeps still, taps and boosters do nothing.
    const int count = ItemSpawner::instance()->currentItemNumber;
    // Item count and moves are noted now and compared after the wait, so a refill or a spent move
    // after the win would show.
    const int moves = Gm().currentMoves;
    // With a charge in stock, a booster that does nothing is held back by the finished level and
    // not by an empty count.
    Booster::AddCharges(RewardType::MORE_MOVES, 1);
    game.Seconds(1.5f);
    // The final board may hold no group, in which case there is nothing to tap and this part is
    // passed over.
    if (MatchItem* group = Group(true)) {
        game.runtime->ui().Tap(&group->gameObject());
        game.Frames(2);
        EXPECT_FALSE(group->isDestroyed);
    }
    // Called directly, so the booster's own check is tested even if a panel would catch the tap.
    GameRun::Find(At("GameUI/BoosterBar/MoreMoves"))->GetComponent<Booster>()->OnClickBooster();
    EXPECT_EQ(Gm().currentMoves, moves);
    EXPECT_EQ(Prefs::GetInt("BOOSTER_MORE_MOVES"), 1);
    EXPECT_EQ(ItemSpawner::instance()->currentItemNumber, count);
    // The rescued animals flew off and are gone.
    EXPECT_EQ(rescued(), 0);
}

TEST_F(BlastGameTest, ABombThatFinishesTheTargetWinsTheLevel) {
    Prefs::SetInt("HIGHEST_LEVEL", 2);
    Booster::AddCharges(RewardType::BOMB, 1);
    ASSERT_TRUE(EnterBlast());
    ASSERT_TRUE(Play(2));
    auto target = [](int i) {
        return GameRun::Find(At("GameUI/TopBar/Targets/Target" + std::to_string(i)))
            ->GetComponent<TargetUI>();
    };
    // Leaves the level one item short: target 0 needs one more and target 1 is done.
    target(0)->remainingItemNum = 1;
    target(1)->remainingItemNum = 0;
    ASSERT_TRUE(game.Tap(At("GameUI/BoosterBar/Bomb")));
    MatchItem* kind0 = nullptr;
    // Runs through the whole list, so the last item with id 0 is the one bombed; which of them it
    // is does not matter.
    for (MatchItem* item : Items())
        if (item->id == 0) kind0 = item;
    ASSERT_NE(kind0, nullptr);
    ASSERT_TRUE(TapItem(kind0));
    // The win is not expected in the frame of the tap, so the panel gets half a second to appear.
    game.Seconds(0.5f);
    EXPECT_TRUE(GameRun::Active(At("WinPanel")));
    EXPECT_EQ(Prefs::GetInt("HIGHEST_LEVEL"), 3);
}

TEST_F(BlastGameTest, TheLastLevelKeepsTheMapWithinItself) {
    // More than there are levels, as a stored value could be; it has to be cut down to the last
    // level.
    Prefs::SetInt("HIGHEST_LEVEL", 40);
    ASSERT_TRUE(EnterBlast());
    LevelManager& levels = *LevelManager::instance();
    const int count = int(levels.levels.size());
    EXPECT_EQ(Prefs::GetInt("HIGHEST_LEVEL"), count);
    engine::Vec3 last = levels.levels[levels.levels.size() - 1]->transform().position();
    engine::Vec3 mark = levels.indicator.Get()->transform().position();
    EXPECT_NEAR(mark.x, last.x, 0.01f);
    // The indicator sits 100 units above the last level, so the value was cut before the map
    // placed it.
    EXPECT_NEAR(mark.y, last.y + 100, 0.01f);
    // An index from zero, so this is the last level. The highest level cannot rise any further,
    // yet of the two wins only the first pays: 100 + 25 = 125.
    levels.selectedLevel = count - 1;
    levels.RewardLevelWon();
    levels.RewardLevelWon();
    EXPECT_EQ(Prefs::GetInt("HIGHEST_LEVEL"), count);
    EXPECT_EQ(Prefs::GetInt("COINS"), 125);
}

TEST_F(BlastGameTest, ClaimedRewardWaitsOnAcrossARestart) {
    const int64_t t0 = engine::NowMillis();
    // The clock stands still from here on, which makes the countdown texts exact.
    engine::SetNowOverride(t0);
    // Two minutes ago, long enough for the first reward to be ready on entry.
    Prefs::SetString("TIMED_REWARD_TIME", FormatRoundTrip(t0 - 120'000));
    // The reward of 50 brings 9950 to exactly 10000, where the display changes from the full
    // number to "10.0K".
    Prefs::SetInt("COINS", 9950);
    ASSERT_TRUE(EnterBlast());
    EXPECT_EQ(GameRun::TextOf(At("Map/TimedReward/Info")), "Reward Ready!");
    EXPECT_EQ(GameRun::TextOf(At("Map/Coins/Text")), "9950");
    ASSERT_TRUE(game.Tap(At("Map/TimedReward/Claim")));
    EXPECT_TRUE(GameRun::Active(At("RewardPopup")));
    EXPECT_EQ(GameRun::TextOf(At("RewardPopup/Panel/Amount")), "x50");
    EXPECT_EQ(GameRun::TextOf(At("Map/Coins/Text")), "10.0K");
    // The claim moves on to the next reward, whose wait of one minute starts from the moment of
    // the claim.
    EXPECT_EQ(Prefs::GetInt("TIMED_REWARD_ID"), 1);
    EXPECT_EQ(GameRun::TextOf(At("Map/TimedReward/Info")), "00:01:00");
    EXPECT_FALSE(
        GameRun::Find(At("Map/TimedReward/Claim"))->GetComponent<engine::Button>()->interactable);
    // The stored text is parsed back, and the second run is timed from it and not from t0.
    std::optional<int64_t> claimed = ParseRoundTrip(Prefs::GetString("TIMED_REWARD_TIME"));
    ASSERT_TRUE(claimed);
    EXPECT_NEAR(double(*claimed), double(t0), 1000);
    game.Close();

    // Thirty of the sixty seconds pass while the game is closed, so "00:00:30" shows that time
    // away counts.
    engine::SetNowOverride(*claimed + 30'000);
    Open();
    ASSERT_TRUE(EnterBlast());
    EXPECT_EQ(GameRun::TextOf(At("Map/TimedReward/Info")), "00:00:30");
    EXPECT_EQ(GameRun::TextOf(At("Map/Coins/Text")), "10.0K");
    EXPECT_FALSE(TimedRewards::instance()->canClaim);
}

TEST_F(BlastGameTest, StoredTimesThatDoNotParseCountFromNow) {
    Prefs::SetString("TIMED_REWARD_TIME", "not a time");
    Prefs::SetString("LAST_ENERGY_DATE", "yesterday");
    // The expected index is the remainder: a list of five, for instance, would give 3.
    Prefs::SetInt("TIMED_REWARD_ID", 13);  // past the list: wraps
    ASSERT_TRUE(EnterBlast());
    TimedRewards& rewards = *TimedRewards::instance();
    EXPECT_EQ(rewards.rewardId, 13 % rewards.rewardCount());
    // An unreadable time counts as now, so the full wait of the chosen reward lies ahead, give or
    // take one second.
    EXPECT_NEAR(rewards.timer, rewards.GetReward(rewards.rewardId)->timeToClaimReward, 1);
    // Both broken texts have been replaced by valid ones, so the next start can read them.
    EXPECT_TRUE(ParseRoundTrip(Prefs::GetString("TIMED_REWARD_TIME")).has_value());
    EXPECT_TRUE(ParseRoundTrip(Prefs::GetString("LAST_ENERGY_DATE")).has_value());
    EXPECT_EQ(EnergySystem::instance()->currentEnergy, 5);
}

TEST_F(BlastGameTest, TheBackActionAsksDuringALevelThenLeavesTheGameForTheMainScene) {
    ASSERT_TRUE(EnterBlast());
    ASSERT_TRUE(Play(1));
    // During a level back first asks; staying keeps the level as it was.
    game.runtime->ui().InjectBack();
    game.Frames(2);
    ASSERT_TRUE(GameRun::Active(At("LeavePanel")));
    // The question alone must not end the level; it is still being played behind the panel.
    EXPECT_TRUE(Gm().IsPlaying());
    ASSERT_TRUE(game.Tap(At("LeavePanel/Panel/Stay")));
    EXPECT_FALSE(GameRun::Active(At("LeavePanel")));
    EXPECT_TRUE(Gm().IsPlaying());
    // A second back while asking leaves.
    game.runtime->ui().InjectBack();
    game.Frames(2);
    ASSERT_TRUE(GameRun::Active(At("LeavePanel")));
    game.runtime->ui().InjectBack();
    // The root must be gone altogether, not just hidden, which is why Find is compared with null.
    ASSERT_TRUE(game.Until([] { return GameRun::Find(kRoot) == nullptr; }, 1));
    EXPECT_TRUE(game.Until([] { return GameRun::Find("MainScene(Clone)/Home") != nullptr; }, 10));
    // The main scene leads to the quiz again; its switch back in, the map's own button out.
    ASSERT_TRUE(
        game.Until([] { return GameRun::Active("MainScene(Clone)/Quiz/Top/GameSwitch"); }, 15));
    ASSERT_TRUE(game.Tap("MainScene(Clone)/Quiz/Top/GameSwitch"));
    // Coming in a second time shows that leaving did not block a new start of the game.
    ASSERT_TRUE(game.Until([] { return GameRun::Active(kRoot); }, 2));
    ASSERT_TRUE(game.Tap(At("Map/Back")));
    EXPECT_TRUE(game.Until([] { return GameRun::Active("MainScene(Clone)/Home"); }, 10));
}

// Where an object is drawn (world space, y up).
engine::Rect Bounds(const std::string& path) {
    engine::GameObject* go = GameRun::Find(path);
    if (!go) {
        // A fatal assertion cannot be used in a function that returns a value, so a missing object
        // is reported here and an empty rectangle is returned.
        ADD_FAILURE() << "no " << path;
        return {};
    }
    const engine::RectTransform& rt = go->transform();
    return engine::CanvasWalk::WorldBounds(rt.LocalToWorld(), rt.rect());
}

TEST_F(BlastGameTest, TheMapArrowTheCardAndTheBombBannerShowWhatTheyMean) {
    Prefs::SetInt("HIGHEST_LEVEL", 4);
    Booster::AddCharges(RewardType::BOMB, 1);
    ASSERT_TRUE(EnterBlast());
    // The arrow over the current level touches no other circle; locked ones stay blank.
    const engine::Rect arrow = Bounds(At("Map/Indicator"));
    // Moved down by 60 units, y pointing up, the arrow meets level 4, so it hangs just above that
    // circle.
    EXPECT_TRUE(engine::CanvasWalk::Overlaps({arrow.x, arrow.y - 60, arrow.width, arrow.height},
                                             Bounds(At("Map/Levels/Level4"))))
        << "it points at level 4";
    // Level 4 is included: in its real place the arrow touches none of the 18 circles, not even
    // its own.
    for (int i = 1; i <= 18; ++i)
        EXPECT_FALSE(
            engine::CanvasWalk::Overlaps(arrow, Bounds(At("Map/Levels/Level" + std::to_string(i)))))
            << "level " << i;

    // A collect level's card shows which kinds, and how many of each.
    ASSERT_TRUE(OpenCard(2));
    EXPECT_EQ(GameRun::TextOf(At("LevelWindow/Panel/Target")), "Collect the targets");
    ASSERT_TRUE(game.Tap(At("LevelWindow/Panel/Play")));
    ASSERT_TRUE(BoardReady());
    // The layout is loaded by Play, so the card's contents are compared with it afterwards.
    LevelLayout* level = Gm().currentLevel();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->gameType, GameType::CollectTarget);
    engine::GameObject* cards = GameRun::Find(At("LevelWindow/Panel/Targets"));
    ASSERT_NE(cards, nullptr);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* card = cards->FindChild("Target" + std::to_string(i));
        ASSERT_NE(card, nullptr);
        // Cards past the level's target count must be hidden; with two targets the third one is
        // off.
        ASSERT_EQ(card->activeSelf(), i < level->targetCount) << i;
        if (i >= level->targetCount) continue;
        EXPECT_EQ(card->FindChild("Amount")->GetComponent<engine::Text>()->text,
                  std::to_string(level->targetNums[size_t(i)]));
        const std::string bar = At("GameUI/TopBar/Targets/Target" + std::to_string(i));
        // Card and top bar must use the same sprite, so the player finds the announced kind again
        // in the level.
        EXPECT_EQ(card->FindChild("Picture")->GetComponent<engine::Image>()->sprite,
                  GameRun::Find(bar + "/Picture")->GetComponent<engine::Image>()->sprite);
    }

    // The armed bomb's banner covers neither the boosters nor the floor of the box.
    ASSERT_TRUE(game.Tap(At("GameUI/BoosterBar/Bomb")));
    ASSERT_TRUE(GameRun::Active(At("GameUI/BombTopBar")));
    const engine::Rect banner = Bounds(At("GameUI/BombTopBar"));
    // The banner must stay clear of the top bar too, where the player reads moves and targets.
    for (const char* other : {"GameUI/BoosterBar", "Board/BottomBoundary", "GameUI/TopBar"})
        EXPECT_FALSE(engine::CanvasWalk::Overlaps(banner, Bounds(At(other)))) << other;
}

TEST_F(BlastGameTest, TheGiftNamesItsBombAndABombShowsItsPoints) {
    // Picks the second reward, the one that pays a bomb. Its time is stored as ten minutes ago, so
    // it can be claimed on entry.
    Prefs::SetInt("TIMED_REWARD_ID", 1);
    Prefs::SetString("TIMED_REWARD_TIME", FormatRoundTrip(engine::NowMillis() - 600'000));
    ASSERT_TRUE(EnterBlast());
    // The gift that pays a bomb says so beside its picture.
    ASSERT_TRUE(game.Tap(At("Map/TimedReward/Claim")));
    ASSERT_TRUE(GameRun::Active(At("RewardPopup")));
    EXPECT_EQ(GameRun::TextOf(At("RewardPopup/Panel/Name")), "Bomb");
    EXPECT_EQ(GameRun::TextOf(At("RewardPopup/Panel/Amount")), "x1");
    ASSERT_TRUE(game.Tap(At("RewardPopup/Panel/Ok")));

    // The bomb takes the one item it hits, and its points show on the score bar.
    ASSERT_TRUE(Play(1));
    // The score bar read below belongs to this kind of level.
    ASSERT_EQ(Gm().GetGameType(), GameType::Score);
    ASSERT_TRUE(game.Tap(At("GameUI/BoosterBar/Bomb")));
    MatchItem* item = Group(true);
    ASSERT_NE(item, nullptr);
    // The neighbours are remembered before the tap, without the item itself, which is in its own
    // list. Handles tell later whether they still exist.
    std::vector<engine::Handle<MatchItem>> others;
    for (MatchItem* n : item->GetNeighbouringSameItems())
        if (n != item) others.emplace_back(n);
    ASSERT_TRUE(TapItem(item));
    for (auto& n : others) EXPECT_TRUE(n && !n->isDestroyed);
    game.Seconds(1);
    EXPECT_EQ(Gm().currentScore, 10);
    // With 300 points to reach, 10 * 100 / 300 rounds down to 3%.
    EXPECT_EQ(GameRun::TextOf(At("GameUI/TopBar/ScoreBar/Percent")),
              std::to_string(10 * 100 / Gm().currentLevel()->scoreToReach) + "%");
    EXPECT_EQ(Gm().currentMoves, 10) << "a bomb spends no move";
}

TEST_F(BlastGameTest, ALostLevelOffersTheWayBackToTheMap) {
    ASSERT_TRUE(EnterBlast());
    ASSERT_TRUE(Play(1));
    // Tapping the smallest groups keeps the score low until the moves run out.
    ASSERT_TRUE(PlayOut(false));
    ASSERT_TRUE(GameRun::Active(At("LoosePanel")));
    EXPECT_EQ(GameRun::TextOf(At("LoosePanel/Panel/Title")), "Out of Moves");
    EXPECT_EQ(GameRun::TextOf(At("LoosePanel/Panel/Next/Text")), "Map");
    ASSERT_TRUE(game.Tap(At("LoosePanel/Panel/Next")));
    EXPECT_TRUE(GameRun::Active(At("Map")));
}

}  // namespace
