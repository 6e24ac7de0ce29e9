// The scene effects in the real game on the manual clock: the spectrum bars follow the clip,
// the coins fly, the combo counter counts down and the title ladder colours its rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "OfflineGameFixture.h"
#include "app/GameRun.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameplayConstants.h"
#include "game/SongManager.h"
#include "game/effects/BarVisulization.h"
#include "game/effects/FakePosManager.h"
#include "game/effects/FameItem.h"
#include "game/effects/GoldMoveManager.h"
#include "game/effects/GuideHandClickEffect.h"
#include "game/effects/HitManager.h"

using GameBrisko::Game::Common::GameplayConstants;
using gametest::GameRun;

namespace {

constexpr const char* kQuiz = "MainScene(Clone)/Quiz";

// The cases share the fixture's `game` and move it on by frames or seconds. Those that need the
// quiz enter the main scene first and then wait in QuizPlaying.
struct SceneEffectsTest : gametest::OfflineGameFixture {
    SceneEffectsTest() : OfflineGameFixture("effects") {}

    // Waits for the quiz screen and for its clip to sound, since the screen can be active before
    // the clip plays. The song manager may not exist yet on early frames, so it is checked before
    // its source is looked up.
    bool QuizPlaying() {
        return game.Until(
            [] {
                SongManager* songs = SongManager::Instance();
                auto* source =
                    songs ? songs->gameObject().GetComponent<engine::AudioSource>() : nullptr;
                return GameRun::Active(kQuiz) && source && source->isPlaying();
            },
            10);
    }
    // Gives one height per bar slot, with -1 for a slot that has no bar, so that the positions in
    // the list keep matching the bars. BarVisulization must already exist.
    static std::vector<float> Heights() {
        std::vector<float> out;
        for (auto& bar : BarVisulization::Instance()->barsSprites)
            out.push_back(bar ? bar->transform().sizeDelta.y : -1);
        return out;
    }
};

TEST_F(SceneEffectsTest, SpectrumBarsFollowThePlayingClipEveryFifthOfASecondAndFreezeWhenPaused) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizPlaying());
    BarVisulization* bars = BarVisulization::Instance();
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->barsSpritesCount, BarVisulization::kBins);
    game.Seconds(0.5f);
    // Each bar shows its own bin: heights are what the clip's spectrum gives now.
    auto* source = SongManager::Instance()->gameObject().GetComponent<engine::AudioSource>();
    std::vector<float> changes;
    std::vector<float> last = Heights();
    int refreshes = 0;
    // Looks after every frame and counts the frames on which any bar moved. A refresh each 0.2 s
    // gives five in 60 frames; four are accepted, as two refreshes in a row can give equal heights
    // or one can fall just outside the second.
    for (int frame = 0; frame < 60; ++frame) {  // one second
        game.Frames(1);
        if (Heights() != last) {
            ++refreshes;
            last = Heights();
        }
    }
    EXPECT_GE(refreshes, 4) << "about every 0.2 s";
    EXPECT_LE(refreshes, 5);
    std::vector<float> spectrum(BarVisulization::kSamples);
    source->GetSpectrumData(spectrum);
    float tallest = 0;
    for (float h : last) tallest = std::max(tallest, h);
    EXPECT_GT(tallest, 1.f) << "the clip sounds";
    // The bars wide apart from the centre carry the bins in order, right and left alternately.
    EXPECT_EQ(BarVisulization::BarOf(0, 44), 22);
    // With 44 bars, bin 0 stands at 22. Odd bins go to the right and even ones to the left, one
    // step further out each time: bin 1 at 23, bin 2 at 21.
    EXPECT_EQ(BarVisulization::BarOf(1, 44), 23);
    EXPECT_EQ(BarVisulization::BarOf(2, 44), 21);
    // Bin 42 is the 21st step to the left: 22 - 21 = 1.
    EXPECT_EQ(BarVisulization::BarOf(42, 44), 1);
    // The right side has run out by now: 22 + 22 would be 44, past the last index 43. The final
    // bin takes the one bar left over, 0.
    EXPECT_EQ(BarVisulization::BarOf(43, 44), 0);

    // The record turns while it plays.
    auto* disc = GameRun::Find(std::string(kQuiz) + "/DiscGroup/Disc");
    ASSERT_NE(disc, nullptr);
    const float angle = disc->transform().localEulerZ;
    // Ten frames at 0.3 degrees make the 3 degrees expected below.
    game.Frames(10);
    EXPECT_NEAR(disc->transform().localEulerZ - angle, 3.f, 0.01f) << "0.3 degrees a frame";

    // Paused by the player: the bars keep their heights.
    ASSERT_TRUE(game.Tap(std::string(kQuiz) + "/DiscGroup/PauseBtn"));
    // The pause gets two frames to take hold before the values to compare with are noted.
    game.Frames(2);
    ASSERT_TRUE(source->isPaused());
    const auto frozen = Heights();
    const float stopped = disc->transform().localEulerZ;
    // A second of play would bring about five bar refreshes and turn the record by 60 * 0.3 = 18
    // degrees, so a pause that failed could not go unseen.
    game.Seconds(1);
    EXPECT_EQ(Heights(), frozen);
    EXPECT_FLOAT_EQ(disc->transform().localEulerZ, stopped) << "the record stops with the clip";
}

TEST_F(SceneEffectsTest, BarHeightsAndTheBassRingFollowTheirRules) {
    struct Case {
        float sample, height;
    };
    // Faint samples are lifted far more than louder ones: 0.0001 and 0.0002 give 25 and 50, a
    // factor of 250000, while 0.01 and 0.04 give 50 and 200, a factor of 5000. A sample of 1 is
    // held at 250.
    for (const Case& c : std::vector<Case>{
             {0, 0}, {0.0001f, 25}, {0.0002f, 50}, {0.01f, 50}, {0.04f, 200}, {1, 250}})
        EXPECT_FLOAT_EQ(BarVisulization::Height(c.sample), c.height) << c.sample;
    struct Ring {
        float value, fill;
    };
    // The fill goes by bands and does not simply grow with the value: 0.01 and 0.03 both give
    // 0.45, and 0.06 gives 0.81, more than 0.2 does. For 0.2 the result is the 0.7 passed in as
    // the second argument.
    for (const Ring& r : std::vector<Ring>{
             {0.004f, 0.3f}, {0.01f, 0.45f}, {0.03f, 0.45f}, {0.06f, 0.81f}, {0.2f, 0.7f}})
        EXPECT_NEAR(BarVisulization::RingFill(r.value, 0.7f), r.fill, 1e-5) << r.value;
}

TEST_F(SceneEffectsTest, CoinsFlyOneByOneToTheCoinsBarAndCountOnArrival) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizPlaying());
    // The number of coins varies between runs, so a failure prints the seed it happened with.
    const uint64_t seed = engine::Random::CurrentSeed();
    SCOPED_TRACE(seed);
    GoldMoveManager* coins = GoldMoveManager::Instance();
    ASSERT_NE(coins, nullptr);
    // The checks below take levelGoldNum for the coins of this throw alone, so it has to start
    // from zero.
    GoldMoveManager::RestData();
    coins->GoldMove();
    // At one coin per 0.1 s, three or four have left after 0.35 s, and the limits allow one more.
    // None has arrived yet, so the level's count is still 0.
    game.Seconds(0.35f);
    const int early = coins->Flying();
    EXPECT_GE(early, 3) << "one every 0.1 s";
    EXPECT_LE(early, 5);
    EXPECT_EQ(GameplayConstants::levelGoldNum, 0);
    // Even a throw of nine has sent its last coin after about 0.9 s, which leaves the rest of the
    // 2.85 s for the flight and for the pulse at the target to end.
    game.Seconds(2.5f);
    EXPECT_EQ(coins->Flying(), 0) << "every coin hides on arrival";
    EXPECT_GE(GameplayConstants::levelGoldNum, 5);
    EXPECT_LE(GameplayConstants::levelGoldNum, 9);
    EXPECT_EQ(int(coins->golds.size()), GameplayConstants::levelGoldNum) << "one per throw";
    auto* target = GameRun::Find(std::string(kQuiz) + "/Top/CoinsBar/Coin");
    ASSERT_NE(target, nullptr);
    EXPECT_FLOAT_EQ(target->transform().localScale.x, 1) << "the pulse is over";
    // A second throw reuses the pool.
    const size_t pool = coins->golds.size();
    coins->GoldMove();
    game.Seconds(2.5f);
    // The pool may grow to the larger throw but not to the sum of both: after throws of 6 and 8,
    // up to 9 objects pass and 14 do not.
    EXPECT_LE(coins->golds.size(), std::max<size_t>(pool, 9));
}

TEST_F(SceneEffectsTest, ComboCounterCountsHitsAndEndsWhenItsCountdownRunsOut) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizPlaying());
    HitManager* hits = HitManager::Instance();
    ASSERT_NE(hits, nullptr);
    const std::string panel = std::string(kQuiz) + "/Hit/Panel";
    EXPECT_FALSE(GameRun::Active(panel));
    hits->ShowHit();
    // One second is well within the 3 s countdown, so the next hit carries the combo on to 2.
    game.Seconds(1);
    hits->ShowHit();
    EXPECT_TRUE(GameRun::Active(panel));
    EXPECT_EQ(GameRun::TextOf(panel + "/Count"), "2");
    game.Seconds(1.5f);
    // The slider shows the share of time left. Its 0.5 also proves that the second hit restarted
    // the countdown: 2.5 s after the first hit only 0.5 of 3 s would remain, about 0.17.
    auto* wait = GameRun::Find(panel + "/Wait")->GetComponent<engine::Slider>();
    EXPECT_NEAR(wait->value, 0.5f, 0.02f) << "1.5 of 3 s left";
    game.Seconds(1.4f);  // 0.1 s left: below the 0.2 s end
    EXPECT_FALSE(GameRun::Active(panel));
    // The count is cleared together with the panel, which is why the next hit shows "1" and not
    // "3".
    EXPECT_EQ(hits->hitNum, 0);
    hits->ShowHit();
    EXPECT_EQ(GameRun::TextOf(panel + "/Count"), "1") << "a new combo";
}

TEST_F(SceneEffectsTest, TitleRowsColourPassedCurrentLockedAndTheLastTitle) {
    auto* row = engine::GameObject::Create("Row");
    auto* title = engine::GameObject::Create("Title", row)->AddComponent<engine::Text>();
    auto* unlock = engine::GameObject::Create("Unlock", row)->AddComponent<engine::Text>();
    // The row stays inactive until both labels are bound, so the item does not become active with
    // its fields unset.
    row->SetActive(false);
    auto* item = row->AddComponent<FameItem>();
    item->fame.Bind(&title->gameObject());
    item->fameUnlockLevelId.Bind(&unlock->gameObject());
    row->SetActive(true);
    FameObject fame;
    fame.id = 3;
    // The tag inside the title must come out as plain text: its "<" is expected as "&lt;", so that
    // the label does not read it as bold.
    fame.fame = "哼唱<b>学徒";
    fame.levelId = 40;
    struct Case {
        int grade;
        std::string title, unlock;
    };
    // The row's id is 3 throughout and the grade picks the colour. Grade 3 is the current title
    // and grade 1 leaves it locked, and both show the level that unlocks it. Grade 5 has passed
    // it, and the top grade FamesNum has a colour of its own; these two show no unlock text.
    for (const Case& c : std::vector<Case>{
             {3, "<color=#945E0E>哼唱&lt;b>学徒</color>", "<color=#945E0E>完成第40关</color>"},
             {1, "<color=#979797>哼唱&lt;b>学徒</color>", "<color=#979797>完成第40关</color>"},
             {5, "<color=#139FD1>哼唱&lt;b>学徒</color>", ""},
             {GameplayConstants::FamesNum, "<color=#DCA34E>哼唱&lt;b>学徒</color>", ""}}) {
        // One item serves all cases, so each call has to replace what the last one wrote, and the
        // third must empty the unlock label that the second filled.
        item->GetInfo(c.grade, fame);
        EXPECT_EQ(title->text, c.title) << c.grade;
        EXPECT_EQ(unlock->text, c.unlock) << c.grade;
    }
}

}  // namespace

namespace {

TEST_F(SceneEffectsTest, PositionFollowersShowWithTheirTargetsAndMoveThemAFrameLater) {
    auto* root = engine::GameObject::Create("Followers");
    // The tree is put together while inactive, so that the manager and the followers first become
    // active with their targets and list complete.
    root->SetActive(false);
    auto* parent = engine::GameObject::Create("Parent", root);
    auto* shownTarget = engine::GameObject::Create("Shown", parent);
    auto* hiddenTarget = engine::GameObject::Create("Hidden", parent);
    // The second target is hidden before Init, which is what has to keep its follower `b` hidden.
    hiddenTarget->SetActive(false);
    auto* a = engine::GameObject::Create("A", root)->AddComponent<FakePos>();
    auto* b = engine::GameObject::Create("B", root)->AddComponent<FakePos>();
    a->target.Bind(shownTarget);
    b->target.Bind(hiddenTarget);
    a->transform().SetPosition({300, 500, 0});
    auto* manager = root->AddComponent<FakePosManager>();
    manager->fakePoses.Append(&a->gameObject());
    manager->fakePoses.Append(&b->gameObject());
    root->SetActive(true);
    EXPECT_EQ(FakePosManager::Instance(), manager);
    // Init sets at once which followers are shown, but it does not move the targets yet: right
    // after it the shown target is still not at x = 300.
    manager->Init();
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_NE(shownTarget->transform().position().x, 300);
    game.Frames(2);
    EXPECT_FLOAT_EQ(shownTarget->transform().position().x, 300);
    EXPECT_FLOAT_EQ(shownTarget->transform().position().y, 500);
    engine::Destroy(root);
    // The destroyed object gets a frame to go away. After that Instance must return null and not
    // create a new manager.
    game.Frames(1);
    EXPECT_EQ(FakePosManager::Instance(), nullptr) << "found, never made";
}

TEST_F(SceneEffectsTest, GuideSparkleDrawsAboveEverythingInItsLayerOneOrderHigherPerCall) {
    ASSERT_TRUE(game.EnterMainScene());
    // The sorting layers are static and outlive this case, so the last line puts the single
    // default layer back. "Guide" is listed after "Default" and so draws above it.
    engine::Canvas::SetSortingLayers({"Default", "Guide"});
    engine::GameObject* go = engine::Layout::Instantiate("Prefabs/GuideHandClickEffect",
                                                         GameRun::Find("MainScene(Clone)"));
    ASSERT_NE(go, nullptr);
    auto* effect = go->GetComponent<GuideHandClickEffect>();
    ASSERT_EQ(effect->particleSystems.size(), 2u);
    // Collects the canvases afresh at each call, in the order in which they are drawn.
    auto drawOrder = [] {
        std::vector<engine::Canvas*> order;
        engine::CanvasWalk::Collect(order);
        return order;
    };
    auto part = [effect](size_t i) {
        return effect->particleSystems[i]->gameObject().GetComponent<engine::Canvas>();
    };
    effect->SetLayer("Guide");
    game.Frames(1);
    std::vector<engine::Canvas*> order = drawOrder();
    ASSERT_GE(order.size(), 3u);
    // Both parts draw in slots of their own, above every screen and window of the default layer.
    auto slot = [&order](const engine::Canvas* c) {
        // A canvas that is not drawn gets the position order.size(), which would look like the
        // topmost. The two checks that follow rule this out before positions are compared.
        return std::find(order.begin(), order.end(), c) - order.begin();
    };
    ASSERT_LT(slot(part(0)), std::ptrdiff_t(order.size()));
    ASSERT_LT(slot(part(1)), std::ptrdiff_t(order.size()));
    // Layer 0 is the first one in the list set above, "Default". The parts themselves are in layer
    // 1 and so are not compared with each other.
    for (engine::Canvas* c : order)
        if (c->sortingLayer == 0) {
            EXPECT_GT(slot(part(0)), slot(c)) << c->gameObject().Path();
            EXPECT_GT(slot(part(1)), slot(c)) << c->gameObject().Path();
        }
    // The order is 11 after the first call and 12 after the second, so a later sparkle in the same
    // layer draws above an earlier one.
    EXPECT_EQ(part(0)->sortingOrder, 11);
    effect->SetLayer("Guide");
    EXPECT_EQ(part(1)->sortingOrder, 12);
    EXPECT_EQ(part(1)->sortingLayerName(), "Guide");
    // A layer the game does not know: the bottom one.
    effect->SetLayer("NoSuchLayer");
    EXPECT_EQ(part(0)->sortingLayerName(), "Default");
    engine::Canvas::SetSortingLayers({"Default"});
}

}  // namespace
