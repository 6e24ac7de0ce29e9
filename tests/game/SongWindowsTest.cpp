/*
 * Opens the quiz's popup windows, answer button and home carousel from their real layouts and
 * checks what they show and what their buttons start. The shared fixture shows a window, Press
 * taps a button and Step moves the clock past animations and countdowns; level loads, nextLevels
 * and the board's caption then tell what the tap did. The server windows talk to a scripted local
 * server, so they wait with PumpUntil for an answer rather than for a fixed time. Many outcomes
 * depend on stored preferences and static constants, which a test sets before the tap or the show
 * that reads them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fakes/GameServer.h"
#include "framework/config/AppConfig.h"
#include "framework/gameui/GameWindow.h"
#include "framework/gameui/GameWindowCtrl.h"
#include "framework/gameui/UIScrollControl.h"
#include "framework/gameui/UI_Control_ScrollFlow.h"
#include "framework/util/GameUtils.h"
#include "game/EndWindow.h"
#include "game/FakeAds.h"
#include "game/GameFailWindow.h"
#include "game/GameWinWindow.h"
#include "game/RankItem.h"
#include "game/RankWindow.h"
#include "game/SongHome.h"
#include "game/SongHomeManager.h"
#include "game/SongWindowsTestSupport.h"
#include "game/SoundItem.h"
#include "game/TipsWindow.h"
#include "net/GameNetWorkManager.h"

namespace {

using engine::GameObject;
using songwindows::SongWindowsTest;

engine::Text* TextOf(const engine::Ref<engine::Text>& ref) {
    return ref.Get();
}
// Null counts as inactive, so a false result alone doesn't prove that the object exists.
// activeSelf is the object's own flag: it can be true under a hidden parent.
bool Active(const engine::GameObject* go) {
    return go && go->activeSelf();
}
bool Active(const engine::RefSlot& ref) {
    return Active(ref.Object());
}
void Press(const engine::Ref<engine::Button>& ref) {
    // In a helper ASSERT leaves only the helper, so after an unbound button the test goes on; the
    // path in the message tells which reference it was.
    ASSERT_NE(ref.Get(), nullptr) << ref.path;
    ref->Press();
}

TEST(SongWindowLayouts, EveryLayoutValidatesWithTheRegisteredComponents) {
    engine::Engine e({.manualClock = true});
    engine::InstallResources({.assetsDir = std::string(SONGQUIZ_SOURCE_DIR) + "/assets"});
    // Cleared here and again at the end, so that layouts cached by an earlier test are not the
    // ones validated and those loaded here don't reach a later test.
    engine::Layout::ClearCache();
    // Validation checks the component names in a layout against the registered ones, so all three
    // sets have to be in place before the loop.
    engine::RegisterUiComponents();
    RegisterGameUiFrameworkComponents();
    RegisterGameWindowComponents();
    for (const char* path : {"Prefabs/UI/Window/TipsWindow", "Prefabs/UI/Window/GameWinWindow",
                             "Prefabs/UI/Window/GameFailWindow", "Prefabs/UI/Window/EndWindow",
                             "Prefabs/UI/Window/RankWindow", "Prefabs/UI/Window/SongTypeWindow",
                             "Prefabs/UI/Game/SoundItem", "Prefabs/UI/Game/AIItem",
                             "Prefabs/UI/Game/AnswerPanel", "Prefabs/UI/Home/SongHome",
                             "Prefabs/UI/Home/SongHomeCarousel", "Prefabs/UI/Home/SettingPopup",
                             "Prefabs/UI/Home/StartWindow", "Prefabs/UI/Widget/Redtips"}) {
        std::vector<std::string> errors;
        EXPECT_TRUE(engine::Layout::Validate(path, errors)) << path;
        // Adds one failure for each error, so a run lists all problems of all layouts instead of
        // stopping at the first.
        for (auto& error : errors) ADD_FAILURE() << path << ": " << error;
        // Building catches references to objects that do not exist.
        LogCapture log;
        GameObject* built = engine::Layout::Instantiate(path);
        EXPECT_NE(built, nullptr) << path;
        // A layout can be built and still hold a reference that leads nowhere. That shows only in
        // the log, so a non-null result is not enough.
        for (auto& line : log.lines)
            EXPECT_EQ(line.find("missing object"), std::string::npos) << path << ": " << line;
    }
    engine::Layout::ClearCache();
    engine::InstallResources({});
}

// ---- tips window ---------------------------------------------------------------------------

TEST_F(SongWindowsTest, TheTipsWindowShowsThePanelOfItsType) {
    // The tips type and what must be visible for it: the close button and the two content panels,
    // in the order of TipsContents.
    struct Case {
        TipsType type;
        bool closeButton, netError, nextError;
    };
    // The cases run one after another in the same test, so a panel left on by one type would show
    // up in the next. The lives type comes last and wants neither panel.
    for (Case c : {Case{TipsType::NetError, true, true, false},
                   Case{TipsType::NextError, false, false, true},
                   Case{TipsType::lives, true, false, false}}) {
        auto* w = Show<TipsWindow>(
            WindowType::TipsWindow,
            std::make_shared<TipsWindowData>(c.type, "网络加载失败请重新尝试", "提示", nullptr));
        ASSERT_NE(w, nullptr);
        // Printed with a failure to tell which case it was.
        int type = int(c.type);
        EXPECT_EQ(Active(w->ctrl()->CloseBtn), c.closeButton) << type;
        EXPECT_EQ(Active(w->ctrl()->TipsContents[0]), c.netError) << type;
        EXPECT_EQ(Active(w->ctrl()->TipsContents[1]), c.nextError) << type;
        EXPECT_EQ(TextOf(w->ctrl()->Content)->text, "网络加载失败请重新尝试");
        EXPECT_EQ(TextOf(w->ctrl()->Title)->text, "提示");
        w->CloseTips();
        // The window is hidden by an animation, so it is still active right after CloseTips.
        Step(0.3f);
        EXPECT_FALSE(w->gameObject().activeSelf());
        // Closing also switches the panels off, so the next show starts from none.
        EXPECT_FALSE(Active(w->ctrl()->TipsContents[0]));
        EXPECT_FALSE(Active(w->ctrl()->TipsContents[1]));
    }
}

TEST_F(SongWindowsTest, TheNextButtonRunsTheActionOnceEvenAfterRepeatedShows) {
    MakeQuiz();
    int calls = 0;
    // Makes fresh data for each show, while every action counts in the same variable.
    auto data = [&] {
        return std::make_shared<TipsWindowData>(TipsType::NextError, "", "", [&] { ++calls; });
    };
    auto* w = Show<TipsWindow>(WindowType::TipsWindow, data());
    // Closed without pressing Next, so the first action must not run. If each show added its own
    // listener, the single press after the second show would count 2.
    w->CloseTips();
    Step(0.3f);
    Show<TipsWindow>(WindowType::TipsWindow, data());
    Press(w->ctrl()->NextBtn);
    EXPECT_EQ(calls, 1);
    // The action is dropped once it has run, so a later show without one can't run it again.
    EXPECT_EQ(w->call, nullptr);
    Step(0.3f);
    EXPECT_FALSE(w->gameObject().activeSelf());

    // Without an action the level load starts again, as a new level when it can be entered.
    quiz.main->reallevelId = 6;
    // Makes level 6 ready to enter; without it the press could not start a level at once.
    HoldLevel(6);
    quiz.songs->SongTips = true;  // the hint of the level before
    Show<TipsWindow>(WindowType::TipsWindow,
                     std::make_shared<TipsWindowData>(TipsType::NextError, "", "", nullptr));
    Press(w->ctrl()->NextBtn);
    EXPECT_EQ(LevelLoads(6), 1);
    EXPECT_EQ(quiz.songs->curLevel, 6);
    EXPECT_FALSE(quiz.songs->SongTips);  // a new level
    // Still 1: the press without an action did not fall back on the earlier one.
    EXPECT_EQ(calls, 1);
}

// ---- win window ----------------------------------------------------------------------------

TEST_F(SongWindowsTest, TheWinWindowPaysTheLevelRewardAndDropsItsPanelIn) {
    // The reward is 20 coins, 100 + 20 = 120, and it is paid when the window opens, before Next is
    // pressed.
    engine::PlayerPrefs::SetInt("num_coins", 100);
    MakeQuiz();
    quiz.main->reallevelId = 8;
    HoldLevel(8);
    auto data = std::make_shared<GameWinWindowData>();
    data->songName = "晴天";
    auto* w = Show<GameWinWindow>(WindowType::GameWinWindow, data);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("num_coins"), 120);
    EXPECT_EQ(Main::GetFirstSongName(), "晴天");  // the first song guessed
    EXPECT_FALSE(Main::GetFirstSongTime().empty());
    // The counter moves on when the window opens, but the level loads only on the press of Next.
    // The same two checks after the press show one load and no second step of the counter, so a
    // level is neither skipped nor loaded early.
    EXPECT_EQ(quiz.nextLevels, 1);
    EXPECT_EQ(LevelLoads(8), 0);
    EXPECT_EQ(w->gameObject().transform().localScale.x, 1.f);  // animates itself, never zero-scaled
    // Read before any time passes: the panel ends 1500 below the place where it starts.
    engine::Vec2 home = w->ctrl()->Content.Get()->transform().anchoredPosition;
    EXPECT_FALSE(Active(w->ctrl()->overEffect));
    // Past the end of the drop; the effect and the full fan come with it.
    Step(1.1f);
    EXPECT_TRUE(Active(w->ctrl()->overEffect));
    EXPECT_NEAR(w->ctrl()->Content.Get()->transform().anchoredPosition.y, home.y - 1500, 0.5f);
    EXPECT_EQ(w->ctrl()->fan.Get()->fillAmount, 1.f);

    Press(w->ctrl()->Next);
    EXPECT_EQ(LevelLoads(8), 1);
    EXPECT_EQ(quiz.nextLevels, 1);
    // The other windows here need about 0.3 s to close, this one none, so there is no Step before
    // the check.
    EXPECT_FALSE(w->gameObject().activeSelf());  // hidden at once, without animation
    EXPECT_FALSE(Active(w->ctrl()->overEffect));
}

// ---- fail window ---------------------------------------------------------------------------

class FailWindowTest : public SongWindowsTest {
protected:
    void SetUp() override {
        Constants::Release = false;  // offline: the next level needs no server
        // Offline the stored counter is the level; the quiz board shows its caption.
        engine::PlayerPrefs::SetInt(Main::LevelIdKey, 4);
    }
    void MakeOfflineQuiz(int errorCount, bool quizShown = true) {
        // errorCount is set before the window is shown, because the window chooses by it: 1 offers
        // the revive, 2 the next level.
        MakeQuiz(quizShown);
        quiz.main->errorCount = errorCount;
        // The caption is made by hand and bound to the board. It starts empty, so an empty
        // Caption() means that no level has loaded since.
        auto* caption = engine::GameObject::Create("Level", quiz.screen);
        level = caption->AddComponent<engine::Text>();
        quiz.songs->Level.Bind(caption);
    }
    // The board's caption: set when a level loads.
    std::string Caption() const { return level ? level->text : std::string(); }
    engine::Text* level = nullptr;
};

TEST_F(FailWindowTest, AFirstMistakeOffersTheReviveAndReleasesTheSkipAfterTwoSeconds) {
    MakeOfflineQuiz(1);
    auto* w = Show<GameFailWindow>(WindowType::GameFailWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->ctrl()->nextBtnText)->text, "复活");
    EXPECT_TRUE(Active(w->ctrl()->nextBtn));
    EXPECT_EQ(TextOf(w->ctrl()->next)->text, "2");
    // The skip button is already visible but does nothing until the countdown has ended, so
    // neither the caption nor the counter may change.
    Press(w->ctrl()->nextBtn);  // not yet
    EXPECT_EQ(Caption(), "");
    EXPECT_EQ(quiz.nextLevels, 0);
    // A little over one second, so that the tick at 1 s has surely passed. The next step brings
    // the total to 2.05 s, just past the second tick.
    Step(1.05f);
    EXPECT_EQ(TextOf(w->ctrl()->next)->text, "1");
    EXPECT_FALSE(w->canNext);
    Step(1.f);
    EXPECT_TRUE(w->canNext);
    EXPECT_TRUE(Active(w->ctrl()->nextLine));
    EXPECT_EQ(TextOf(w->ctrl()->next)->text, "下一首");
    Press(w->ctrl()->nextBtn);
    EXPECT_EQ(quiz.nextLevels, 1);
    // The stored counter was 4, so the caption must say 5; loading before the counter moved would
    // show 4 again.
    EXPECT_EQ(Caption(), "第5关");  // the next level, loaded after the counter moved
    Step(0.3f);
    EXPECT_FALSE(w->gameObject().activeSelf());
}

TEST_F(FailWindowTest, OtherwiseTheMainButtonMovesOnAtOnce) {
    MakeOfflineQuiz(2);
    auto* w = Show<GameFailWindow>(WindowType::GameFailWindow);
    EXPECT_EQ(TextOf(w->ctrl()->nextBtnText)->text, "下一关");
    // The main button already leads to the next level here, so the separate skip is hidden.
    EXPECT_FALSE(Active(w->ctrl()->nextBtn));
    Press(w->ctrl()->btlBtn);
    EXPECT_EQ(quiz.nextLevels, 1);
    EXPECT_EQ(Caption(), "第5关");
}

TEST_F(FailWindowTest, TheReviveReplaysTheLevelWhenTheVideoCloses) {
    gamefakes::FakeAds ads;
    ads.Hold(true);  // the video stays up until it is finished
    // The quiz screen starts closed, so its being open at the end can only come from the revive.
    MakeOfflineQuiz(1, /*quizShown*/ false);
    auto* w = Show<GameFailWindow>(WindowType::GameFailWindow);
    Press(w->ctrl()->btlBtn);
    EXPECT_EQ(ads.Shown(true), std::vector<std::string>{"BackToLife"});
    EXPECT_TRUE(ads.Shown(false).empty());
    EXPECT_FALSE(quiz.screen->activeSelf());
    // A new level clears this flag, so its still being set afterwards proves that the level was
    // resumed and not started anew.
    quiz.songs->SongTips = true;  // the hint already used in this level
    ads.Finish(true);
    // The quiz screen opens again on the same level: no new level, its hint still used.
    EXPECT_TRUE(quiz.screen->activeSelf());
    EXPECT_EQ(Caption(), "第4关");
    EXPECT_TRUE(quiz.songs->SongTips);
    EXPECT_EQ(quiz.nextLevels, 0);
    // The stored level stays at 4 as well, so the revive does not move the player on.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Main::LevelIdKey), 4);
}

// ---- server windows ------------------------------------------------------------------------

class ServerWindowTest : public SongWindowsTest {
protected:
    // Given both to the client and to the fake server, since requests signed with one key can only
    // be checked with the same one.
    static constexpr const char* kKey = "game2-test-key";
    void SetUp() override {
        net = GameObject::Create("GameNetWorkManager")->AddComponent<GameNet::GameNetWorkManager>();
        VumoGames::Utils::GameUtils::SetSignKey(kKey);
        engine::PlayerPrefs::SetString("PlayerId", "7");
        // The same id as the stored PlayerId above; the two have to be changed together.
        server.SetPlayerId(7);
        GameNet::GameNetWorkManager::SetUrl(server.BaseUrl());
    }
    // Without a config the package is empty, so the fake server can still be built. This runs when
    // the fixture is constructed, before SetUp.
    static std::string Package() {
        auto* app = VumoGames::Config::AppConfig::Instance();
        return app ? app->applicationID : std::string();
    }
    fakes::GameServer server{kKey, Package()};
    GameNet::GameNetWorkManager* net = nullptr;
};

TEST_F(ServerWindowTest, TheSkipAsksTheServerForTheNextLevelAndRetriesAfterAFailure) {
    // The other branch from the offline tests: with Release set, the next level comes from the
    // server and not from the stored counter.
    Constants::Release = true;
    Constants::UserId = 42;
    engine::PlayerPrefs::SetString("UserStrategy", "B");
    MakeQuiz();
    HoldLevel(9);  // the level the server moves on to is ready
    // Answers are used up in order: the first request fails, the second succeeds.
    server.Script("/next/pass", {500, "down"});
    server.Script("/next/pass", {200, R"({"levelId":9,"lifeState":0,"reservePassList":"[]"})"});

    auto* w = Show<GameFailWindow>(WindowType::GameFailWindow);
    Press(w->ctrl()->btlBtn);
    ASSERT_TRUE(PumpUntil([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.back(), "网络异常请重试!");
    // The button must work again after the failure, and neither the level nor the counter may have
    // moved, or the retry would skip a level.
    EXPECT_TRUE(w->ctrl()->nextBtn.Get()->interactable);
    EXPECT_EQ(LevelLoads(9), 0);
    EXPECT_EQ(quiz.nextLevels, 0);

    Press(w->ctrl()->btlBtn);
    ASSERT_TRUE(PumpUntil([&] { return LevelLoads(9) == 1; }));
    EXPECT_EQ(quiz.main->reallevelId, 9);
    EXPECT_EQ(quiz.nextLevels, 1);
    auto requests = server.Requests();
    // One request for each press: the failure is not retried unless the player taps again.
    ASSERT_EQ(requests.size(), 2u);
    auto body = nlohmann::json::parse(requests[1].body);
    // The second request is the retry, which must carry the same user id and strategy, the latter
    // under the name userType.
    EXPECT_EQ(body["userID"], 42);
    EXPECT_EQ(body["userType"], "B");
}

TEST_F(ServerWindowTest, RankingsAreAskedForOncePerIntervalAndShowNamesAsTyped) {
    // With no user id the window asks with DefaultPlayId instead of sending 0.
    Constants::UserId = 0;
    // The rows are awkward on purpose: a nickname with markup, an icon that is no number and one
    // with a high number. None of them may cost a row, so four are expected below.
    server.Script("/rank", {200, R"({"selfRank":2,"rankList":[
        {"nickname":"<color=red>Bob</color>","icon":"3","param":120,"rankType":1},
        {"nickname":"Ann","icon":"x","param":99,"rankType":1},
        {"nickname":"Cy","icon":"99","param":7,"rankType":1},
        {"nickname":"Di","icon":"1","param":5,"rankType":1}]})"});
    auto* w = Show<RankWindow>(WindowType::RankWindow);
    // The list is an empty optional until an answer has been read, so this waits for the handled
    // answer and not just for the request.
    ASSERT_TRUE(PumpUntil([&] { return w->rankList.has_value(); }));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    auto body = nlohmann::json::parse(requests[0].body);
    EXPECT_EQ(body["userID"], RankWindow::DefaultPlayId);
    EXPECT_EQ(body["rankType"], 1);

    auto* list = w->ctrl()->shopSv.Get();
    ASSERT_EQ(list->rowObjectCount(), 4);
    auto* first = list->GuideGetObj(0)->GetComponent<RankItem>();
    auto* name = first->PlayerName.Get();
    EXPECT_EQ(name->text, "<color=red>Bob</color>");
    // The nickname is kept as it came, tags included. Rich text must be off for it, or the
    // player's tags would change how the row looks.
    EXPECT_FALSE(name->richText);
    EXPECT_EQ(first->Level.Get()->text, "120");
    EXPECT_TRUE(first->RankImage->gameObject().activeSelf());
    EXPECT_FALSE(
        list->GuideGetObj(3)->GetComponent<RankItem>()->RankImage->gameObject().activeSelf());

    // Within the interval the held list is shown again without a request.
    UIManager::Hide(*w);
    Step(0.3f);
    Show<RankWindow>(WindowType::RankWindow);
    // Gives a request sent by mistake time to reach the server; a check right after the show could
    // pass too early.
    Step(0.2f);
    EXPECT_EQ(server.RequestCount(), 1u);
    // The weekly tab has no list yet.
    Press(w->ctrl()->WeekRank);
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() >= 2; }));
    // Each tab holds its own list: the total ranking is type 1, the weekly one type 2, so the list
    // held for one does not spare the request for the other.
    EXPECT_EQ(nlohmann::json::parse(server.Requests()[1].body)["rankType"], 2);
}

// ---- end letter, answer buttons ------------------------------------------------------------

TEST_F(SongWindowsTest, TheEndLetterShowsTheServersSongNameAsTyped) {
    std::string letter = EndWindow::Letter("2021-3-5", "<color=#FF0000>红</color>", 40, 12);
    // Only the opening bracket is escaped; without it no tag can begin, so the closing one may
    // stay. The letter's own color tags still work, as the lines below show, so the escaping
    // covers the name and not the finished text.
    EXPECT_NE(letter.find("《&lt;color=#FF0000>红&lt;/color>》"), std::string::npos);
    EXPECT_NE(letter.find("<color=#D4FFFC>2021-3-5</color>日你猜对第一首歌曲"), std::string::npos);
    EXPECT_NE(letter.find("一共猜了<color=#D4FFFC>40</color>首"), std::string::npos);
    EXPECT_NE(letter.find("正确的歌曲数量<color=#D4FFFC>12</color>首"), std::string::npos);

    // The window builds its letter from the stored name, so the name has to be stored before the
    // show.
    engine::PlayerPrefs::SetString(Main::FirstSongNameKey, "<b>x</b>");
    auto* w = Show<EndWindow>(WindowType::EndWindow);
    EXPECT_NE(TextOf(w->ctrl()->Article)->text.find("&lt;b>x&lt;/b>"), std::string::npos);
    EXPECT_FALSE(Active(w->ctrl()->ContinueBtn));
    // The continue button is held back for about four seconds, so it must be hidden at first and
    // shown now.
    Step(4.1f);
    EXPECT_TRUE(Active(w->ctrl()->ContinueBtn));
}

// A blank window standing in for the lives shop.
struct StandInWindow : vumo::uiframework::Window<StandInWindow, GameWindowCtrl> {};

class SoundItemTest : public SongWindowsTest {
protected:
    void SetUp() override {
        // A tap without lives opens this window, so its type needs a registered class and, in the
        // overlay below, a layout to build it from.
        RegisterWindow<StandInWindow>(WindowType::BuyLivesWindow, "BuyLivesWindow");
        songwindows::WriteOverlay("Prefabs/UI/Window/BuyLivesWindow.layout",
                                  R"({"name":"BuyLivesWindow","components":[
                                      {"component":"GameWindowCtrl"}]})");
        item = engine::Layout::Instantiate("Prefabs/UI/Game/SoundItem", canvas)
                   ->GetComponent<SoundItem>();
        // Init is called twice on purpose. A second listener would make one tap report twice, and
        // chosen would hold 2, 2 instead of a single 2.
        item->Init([this](int choice) { chosen.push_back(choice); });
        item->Init([this](int choice) { chosen.push_back(choice); });  // binds once
    }
    SoundItem* item = nullptr;
    std::vector<int> chosen;
};

TEST_F(SoundItemTest, ATapNeedsALifeAndAChoice) {
    engine::PlayerPrefs::SetInt("num_lives", 0);
    item->SetData("歌", 1);
    Press(item->click);
    // The button has a valid choice here, so the empty list is due to the lives alone; the tap
    // opens the shop instead.
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(manager->IsShown(WindowType::BuyLivesWindow));

    engine::PlayerPrefs::SetInt("num_lives", 3);
    // Sets the id back to -1. Now there are lives but no choice, so each condition is tested by
    // itself.
    item->Rest();
    Press(item->click);
    EXPECT_TRUE(chosen.empty());  // no level data: id -1

    item->SetData("<i>歌</i>", 2);
    EXPECT_FALSE(item->name.Get()->richText);
    Press(item->click);
    EXPECT_EQ(chosen, std::vector<int>{2});
    // Sprites[1] is the picture of a chosen button and Sprites[0] the plain one, which RestSelect
    // puts back.
    EXPECT_EQ(item->click->GetComponent<engine::Image>()->sprite, item->Sprites[1]);
    item->RestSelect();
    EXPECT_EQ(item->click->GetComponent<engine::Image>()->sprite, item->Sprites[0]);
}

TEST_F(SoundItemTest, TheHintDisablesTheButtonUntilTheNextReset) {
    engine::PlayerPrefs::SetInt("num_lives", 3);
    item->SetData("歌", 0);
    item->SetExclude();
    EXPECT_TRUE(Active(item->exclude));
    EXPECT_FALSE(item->click.Get()->interactable);
    // There are lives and a valid choice, so only the disabled button can stop this tap.
    Press(item->click);
    EXPECT_TRUE(chosen.empty());
    // Rest undoes the hint and also forgets the choice, so SetData has to follow before a tap
    // counts again.
    item->Rest();
    EXPECT_FALSE(Active(item->exclude));
    EXPECT_TRUE(item->click.Get()->interactable);
    EXPECT_EQ(item->id, -1);
}

TEST_F(SoundItemTest, AFailFlashesTheButtonAndEndsClear) {
    auto* flash = item->flicker.Get();
    item->Fail();
    // Looks once in the middle of the flash and once at 0.9 s in all, after its end. The overlay
    // must end fully transparent, or a tint would stay on the button.
    Step(0.2f);
    EXPECT_NEAR(flash->color.a, 0.4f, 0.02f);
    Step(0.7f);
    EXPECT_NEAR(flash->color.a, 0.f, 0.02f);
}

TEST_F(SongWindowsTest, TheCarouselGivesItsCardsTheSongTypes) {
    GameObject* go = engine::Layout::Instantiate("Prefabs/UI/Home/SongHomeCarousel", canvas);
    auto* homes = go->GetComponent<SongHomeManager>();
    ASSERT_EQ(SongHomeManager::Instance(), homes);
    homes->RefreshSongHomes(1);
    auto* flow = homes->UiControlScrollFlow.Get();
    ASSERT_EQ(flow->List().size(), 5u);
    // Of the five cards, index 2 is the middle one and gets the type asked for; the others are
    // filled around it.
    EXPECT_EQ(flow->List()[2]->GetComponent<SongHome>()->curType, 1);
    EXPECT_EQ(flow->List()[0]->GetComponent<SongHome>()->curType, 0);  // wrapped round
}

}  // namespace
