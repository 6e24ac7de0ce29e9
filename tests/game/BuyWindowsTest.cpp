#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/Toast.h"
#include "game/BuyBoosterButton.h"
#include "game/BuyLivesWindow.h"
#include "game/BuyPropsWindow.h"
#include "game/CoinsSystem.h"
#include "game/GameplayConstants.h"
#include "game/LivesSystem.h"

using GameBrisko::Game::Common::GameplayConstants;

namespace {

class BuyWindowsTest : public ::testing::Test {
protected:
    engine::Engine engine{{.manualClock = true}};
    LivesSystem* lives = nullptr;
    CoinsSystem* coins = nullptr;
    std::vector<std::string> tips, ads;

    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        GameplayConstants::Reset();
        auto* main = engine::GameObject::Create("Main");
        lives = main->AddComponent<LivesSystem>();
        coins = main->AddComponent<CoinsSystem>();
        auto& hooks = GameplayConstants::Hooks();
        vumo::uiframework::SetToastSink([this](const std::string& t) { tips.push_back(t); });
        hooks.showAd = [this](const std::string& placement, bool rewarded,
                              std::function<void()> done) {
            EXPECT_TRUE(rewarded);
            ads.push_back(placement);
            done();
            return true;
        };
    }
    void TearDown() override {
        GameplayConstants::Reset();
        vumo::uiframework::SetToastSink(nullptr);
        engine::PlayerPrefs::DeleteAll();
    }
    // A text child referenced by `ref`.
    engine::Text* AddText(engine::GameObject* parent, engine::RefSlot& ref) {
        auto* go = engine::GameObject::Create("Text", parent);
        auto* text = go->AddComponent<engine::Text>();
        ref.Bind(go);
        return text;
    }
    void Set(int livesCount, int gold) {
        engine::PlayerPrefs::SetInt("num_lives", livesCount);
        engine::PlayerPrefs::SetInt("num_coins", gold);
    }
};

TEST_F(BuyWindowsTest, LivesForGoldOrVideo) {
    auto* go = engine::GameObject::Create("BuyLivesWindow");
    auto* window = go->AddComponent<BuyLivesWindow>();
    auto* livesText = AddText(go, window->livesText);
    auto* addText = AddText(go, window->addText);
    window->OnInit();

    Set(4, 400);
    window->OnShow();
    EXPECT_EQ(livesText->text, "4/10");
    EXPECT_EQ(addText->text, "+10");
    window->OnGoldButton();
    EXPECT_EQ(CoinsSystem::Coins(), 100);
    EXPECT_EQ(LivesSystem::Lives(), 10);
    EXPECT_EQ(livesText->text, "10/10");  // the refill's stop rewrote it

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

    Set(2, 50);
    window->OnVideoButton();
    EXPECT_EQ(ads, std::vector<std::string>{"BuyLive"});
    EXPECT_EQ(LivesSystem::Lives(), 10);
    EXPECT_EQ(CoinsSystem::Coins(), 50);
    window->OnVideoButton();  // full: no ad
    EXPECT_EQ(ads.size(), 1u);
}

TEST_F(BuyWindowsTest, HintsAreSpentOnlyWhenTheLevelTakesThemAndBoughtForGold) {
    auto* buttonObject = engine::GameObject::Create("Tips");
    auto* button = buttonObject->AddComponent<engine::Button>();
    auto* booster = buttonObject->AddComponent<BuyBoosterButton>();
    auto* label = AddText(buttonObject, booster->text);
    int asked = 0;
    bool accept = true;
    GameplayConstants::Hooks().useHint = [&] {
        ++asked;
        return accept;
    };
    BuyBoosterButton::SetHints(2);
    booster->Refresh();
    EXPECT_EQ(label->text, "提示x2");
    button->Press();
    EXPECT_EQ(BuyBoosterButton::Hints(), 1);
    EXPECT_EQ(label->text, "提示x1");
    accept = false;  // e.g. already used in this level
    button->Press();
    EXPECT_EQ(BuyBoosterButton::Hints(), 1);
    accept = true;
    button->Press();
    EXPECT_EQ(BuyBoosterButton::Hints(), 0);
    button->Press();  // none left: the shop, not the level
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("num_boosters_Tips"), 0);

    auto* go = engine::GameObject::Create("BuyPropsWindow");
    auto* shop = go->AddComponent<BuyPropsWindow>();
    shop->num = 2;
    auto* addText = AddText(go, shop->addText);
    shop->OnInit();
    EXPECT_EQ(addText->text, "+2");
    engine::PlayerPrefs::SetInt("num_coins", 500);
    shop->OnGoldButton();
    EXPECT_EQ(BuyBoosterButton::Hints(), 2);
    EXPECT_EQ(label->text, "提示x2");
    EXPECT_EQ(CoinsSystem::Coins(), 200);
    shop->OnGoldButton();
    EXPECT_EQ(tips, std::vector<std::string>{"金币不足"});
    EXPECT_EQ(BuyBoosterButton::Hints(), 2);
    shop->OnVideoButton();
    EXPECT_EQ(ads, std::vector<std::string>{"BuyPopButton"});
    EXPECT_EQ(BuyBoosterButton::Hints(), 4);
    EXPECT_EQ(CoinsSystem::Coins(), 200);
}

}  // namespace
