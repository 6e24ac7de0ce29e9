/*
 * Drives the two shop windows and the hint button through their own handlers, then checks the
 * balances, texts and toasts they leave behind. Balances are set by writing PlayerPrefs keys and
 * read back through LivesSystem, CoinsSystem and BuyBoosterButton, and the fixture wipes the
 * preferences around each test. Toasts land in a list and videos go to a fake that closes at once,
 * so a whole purchase finishes inside one call. The shops are built from layouts by a window
 * manager, so resources have to be installed and the layout cache cleared before one is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "framework/gameui/UIManager.h"
#include "framework/ui/Toast.h"
#include "game/BuyBoosterButton.h"
#include "game/BuyLivesWindow.h"
#include "game/BuyPropsWindow.h"
#include "game/CoinsSystem.h"
#include "game/FakeAds.h"
#include "game/GameplayComponents.h"
#include "game/GameplayConstants.h"
#include "game/LivesSystem.h"
#include "game/SongManager.h"
#include "game/SoundItem.h"

using GameBrisko::Game::Common::GameplayConstants;

namespace {

class BuyWindowsTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the other members and destroyed after them.
    engine::Engine engine{{.manualClock = true}};
    LivesSystem* lives = nullptr;
    CoinsSystem* coins = nullptr;
    std::vector<std::string> tips;
    std::unique_ptr<gamefakes::FakeAds> fakeAds;

    void SetUp() override {
        // The preferences are wiped before the two systems are added, so neither starts on
        // balances left by an earlier test.
        engine::PlayerPrefs::DeleteAll();
        GameplayConstants::Reset();
        auto* main = engine::GameObject::Create("Main");
        lives = main->AddComponent<LivesSystem>();
        coins = main->AddComponent<CoinsSystem>();
        // The sink holds this fixture's pointer, which is why TearDown has to take it out before
        // the fixture is destroyed.
        vumo::uiframework::SetToastSink([this](const std::string& t) { tips.push_back(t); });
        fakeAds = std::make_unique<gamefakes::FakeAds>();  // every video closes at once
    }
    void TearDown() override {
        // The cache and the installed resources outlive a test. Without these two lines, the next
        // one could be given the layout with the changed hint count.
        engine::Layout::ClearCache();
        engine::InstallResources({});
        // Only rewarded videos are asked for here.
        EXPECT_TRUE(gamefakes::FakeAds::Shown(false).empty());
        fakeAds.reset();
        GameplayConstants::Reset();
        vumo::uiframework::SetToastSink(nullptr);
        engine::PlayerPrefs::DeleteAll();
    }
    // A text child referenced by `ref`.
    engine::Text* AddText(engine::GameObject* parent, engine::RefSlot& ref) {
        // The slot is bound to the object rather than to the component; the component is returned
        // so a test can read what the code under test writes into it.
        auto* go = engine::GameObject::Create("Text", parent);
        auto* text = go->AddComponent<engine::Text>();
        ref.Bind(go);
        return text;
    }
    // Shows the shop of `type` under a window manager, built from its layout.
    template <class W>
    W* ShowShop(WindowType type) {
        // Tweens, the UI service and the component types have to be in place before the manager
        // shows a window, because the layout refers to its components by name. The result may be
        // null, and callers assert on it.
        engine::InstallTweens(engine);
        engine::InstallUi(engine);
        RegisterGameplayComponents();
        auto* manager = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        manager->Init();
        manager->ShowWindow(type);
        return manager->GetWindow<W>(type);
    }
    // The hint shop's layout with `num` hints per purchase, over the game's assets.
    void ShopLayoutWithHints(int num) {
        // Copies the game's own layout, changes the one number and writes it to an overlay under
        // the same relative path. That one layout is replaced while the game's assets directory
        // stays installed.
        const std::string path = "Prefabs/UI/Window/BuyPropsWindow.layout";
        const std::filesystem::path overlay =
            std::filesystem::temp_directory_path() / "songquiz-buywindows-overlay";
        std::ifstream in(std::string(SONGQUIZ_SOURCE_DIR) + "/assets/Resources/" + path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string field = "\"num\": 1";
        const size_t at = text.find(field);
        // A fatal assertion needs a function returning void and leaves this helper alone, not the
        // calling test, which would go on with the resources installed before.
        ASSERT_NE(at, std::string::npos) << "the shop's layout sets num";
        text.replace(at, field.size(), engine::Str("\"num\": ", num));
        std::filesystem::create_directories((overlay / path).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the resources are installed and read.
        std::ofstream(overlay / path) << text;
        engine::InstallResources({.assetsDir = std::string(SONGQUIZ_SOURCE_DIR) + "/assets",
                                  .overlayDir = overlay.string()});
        engine::Layout::ClearCache();
    }
    // Writes the saved balances directly, without going through LivesSystem or CoinsSystem. The
    // lives test calls OnShow afterwards where it needs the window's texts to match.
    void Set(int livesCount, int gold) {
        engine::PlayerPrefs::SetInt("num_lives", livesCount);
        engine::PlayerPrefs::SetInt("num_coins", gold);
    }
};

TEST_F(BuyWindowsTest, LivesForGoldOrVideo) {
    // The shop as the game builds it, from its layout under the window manager.
    engine::InstallResources({.assetsDir = std::string(SONGQUIZ_SOURCE_DIR) + "/assets"});
    engine::Layout::ClearCache();
    auto* window = ShowShop<BuyLivesWindow>(WindowType::BuyLivesWindow);
    ASSERT_NE(window, nullptr);
    auto* livesText = window->ctrl()->livesText.Get();
    auto* addText = window->ctrl()->addText.Get();

    Set(4, 400);
    window->OnShow();
    EXPECT_EQ(livesText->text, "4/10");
    EXPECT_EQ(addText->text, "+10");
    // A purchase costs 300, so 400 leaves 100. The lives are filled up to the maximum: 4 becomes
    // 10, not 14.
    window->OnGoldButton();
    EXPECT_EQ(CoinsSystem::Coins(), 100);
    EXPECT_EQ(LivesSystem::Lives(), 10);
    EXPECT_EQ(livesText->text, "10/10");  // the refill's stop rewrote it

    // Each case fails for one reason: the first has gold enough but full lives, the second has
    // room for lives but is one coin short of 300. A refusal gives a single toast and leaves both
    // balances as they were.
    struct Case {
        int lives, gold;
        const char* tip;
    } refused[] = {{10, 1000, "体力已满"}, {3, 299, "金币不足"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.tip);
        tips.clear();
        Set(c.lives, c.gold);
        window->OnGoldButton();
        EXPECT_EQ(tips, std::vector<std::string>{c.tip});
        EXPECT_EQ(CoinsSystem::Coins(), c.gold);
        EXPECT_EQ(LivesSystem::Lives(), c.lives);
    }

    // 50 gold would not pay for a refill, so the lives can come only from the video, and the
    // unchanged gold shows that it costs nothing.
    Set(2, 50);
    window->OnVideoButton();
    EXPECT_EQ(gamefakes::FakeAds::Shown(true), std::vector<std::string>{"BuyLive"});
    EXPECT_EQ(LivesSystem::Lives(), 10);
    EXPECT_EQ(CoinsSystem::Coins(), 50);
    window->OnVideoButton();  // full: no ad
    EXPECT_EQ(gamefakes::FakeAds::Shown(true).size(), 1u);
}

TEST_F(BuyWindowsTest, HintsAreSpentOnlyWhenTheLevelTakesThemAndBoughtForGold) {
    auto* buttonObject = engine::GameObject::Create("Tips");
    auto* button = buttonObject->AddComponent<engine::Button>();
    auto* booster = buttonObject->AddComponent<BuyBoosterButton>();
    auto* label = AddText(buttonObject, booster->text);
    // The level on the quiz screen, with three answer buttons; the answer is the first. A hint
    // the level takes disables one wrong answer; one it refuses says so.
    auto* quizObject = engine::GameObject::Create("Quiz");
    auto* quiz = quizObject->AddComponent<SongManager>();
    std::vector<engine::GameObject*> excludes;
    // The answers are appended in order, so index 0 is the right one. Each exclude object starts
    // hidden, which makes an active one the sign that a hint struck that answer out.
    for (int i = 0; i < 3; ++i) {
        auto* answer = engine::GameObject::Create("Answer", quizObject);
        auto* item = answer->AddComponent<SoundItem>();
        excludes.push_back(engine::GameObject::Create("exclude", answer));
        excludes.back()->SetActive(false);
        item->exclude.Bind(excludes.back());
        quiz->items.Append(answer);
    }
    quiz->curAnswer = 0;
    auto excluded = [&] {
        return int(std::count_if(excludes.begin(), excludes.end(),
                                 [](engine::GameObject* e) { return e->activeSelf(); }));
    };
    // Clears the level's used-hint flag and hides the marks again, which is what lets the next
    // press be accepted without building a new level.
    auto nextLevel = [&] {
        quiz->SongTips = false;
        for (auto* e : excludes) e->SetActive(false);
    };
    BuyBoosterButton::SetHints(2);
    booster->Refresh();
    EXPECT_EQ(label->text, "提示x2");
    button->Press();
    EXPECT_EQ(BuyBoosterButton::Hints(), 1);
    EXPECT_EQ(label->text, "提示x1");
    EXPECT_EQ(excluded(), 1);
    // The right answer must stay unmarked; the count of one alone would not show that.
    EXPECT_FALSE(excludes[0]->activeSelf());
    button->Press();  // already used in this level: refused
    // The refusal comes without a charge, so the count stays at 1 although the button was pressed.
    EXPECT_EQ(BuyBoosterButton::Hints(), 1);
    EXPECT_EQ(tips, std::vector<std::string>{"每关只限使用一次"});
    EXPECT_EQ(excluded(), 1);
    nextLevel();
    button->Press();
    EXPECT_EQ(BuyBoosterButton::Hints(), 0);
    EXPECT_EQ(excluded(), 1);
    button->Press();  // none left: the shop, not the level
    // Still the one toast from the refused press: with no hints left, the level is not asked and
    // has nothing to refuse.
    EXPECT_EQ(tips.size(), 1u);
    EXPECT_EQ(excluded(), 1);
    tips.clear();

    EXPECT_EQ(engine::PlayerPrefs::GetInt("num_boosters_Tips"), 0);

    // The shop as the game builds it, from its layout with two hints per purchase.
    ShopLayoutWithHints(2);
    auto* shop = ShowShop<BuyPropsWindow>(WindowType::BuyPropsWindow);
    ASSERT_NE(shop, nullptr);
    auto* addText = shop->ctrl()->addText.Get();
    EXPECT_EQ(addText->text, "+2");
    // 500 pays for one purchase of 300 and leaves 200, so the second press is refused. Hints go
    // from 0 to 2 with the gold, stay at 2 on the refusal and reach 4 with the video.
    engine::PlayerPrefs::SetInt("num_coins", 500);
    shop->OnGoldButton();
    EXPECT_EQ(BuyBoosterButton::Hints(), 2);
    // The test does not call Refresh here, so the purchase itself has to bring the button's label
    // up to date.
    EXPECT_EQ(label->text, "提示x2");
    EXPECT_EQ(CoinsSystem::Coins(), 200);
    shop->OnGoldButton();
    EXPECT_EQ(tips, std::vector<std::string>{"金币不足"});
    EXPECT_EQ(BuyBoosterButton::Hints(), 2);
    shop->OnVideoButton();
    EXPECT_EQ(gamefakes::FakeAds::Shown(true), std::vector<std::string>{"BuyPopButton"});
    EXPECT_EQ(BuyBoosterButton::Hints(), 4);
    EXPECT_EQ(CoinsSystem::Coins(), 200);
}

}  // namespace
