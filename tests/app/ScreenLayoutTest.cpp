// The main and quiz screens of every strategy (and offline), after the login with the first
// level shown: every control the player can tap is reached at its centre by itself, no two of
// them share any part of the screen, and no label is drawn over another.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ServerOverlay.h"
#include "app/GameRun.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/ui/Red1LanguageLocalizationManager.h"
#include "cashRedPacket/ui/RedEnvelopeManager.h"
#include "engine/android/AndroidBridge.h"
#include "engine/android/JavaValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "fakes/ClipHost.h"
#include "fakes/FakeAdAdapter.h"
#include "fakes/GameServer.h"
#include "fakes/RedPacketServer.h"
#include "framework/startup/GameConfigManager.h"
#include "framework/ui/GameUIManager.h"
#include "game/SongManager.h"
#include "game/SongPoolManager.h"
#include "net/GameNetWorkManager.h"

using gametest::GameRun;
using Json = nlohmann::json;

namespace {

// The key and the package name go both to the fake servers and into the overlay that the game
// reads, so the two sides agree on them.
constexpr const char* kSignKey = "layout-test-key";
constexpr const char* kPackage = "com.songquiz.desktop";
// The login record and the song server must name the same player, so both take the id from here.
constexpr int64_t kPlayerId = 7170;
constexpr const char* kQuiz = "MainScene(Clone)/Quiz";
constexpr const char* kHome = "MainScene(Clone)/Home";
constexpr const char* kSongPath = "/song/get/song";

// Builds one level as the song server sends it. Level(2) has the file "clip2" and the answers A2,
// B2 and C2; the file name must be one that SetUp has put on the clip host.
Json Level(int id) {
    std::string n = std::to_string(id);
    return {{"passID", id},
            {"fileName", "clip" + n},
            {"names", {"A" + n, "B" + n, "C" + n}},
            {"type", 1}};
}

// A login record that switches on what each strategy can show on its main screen.
Json Record(const std::string& strategy) {
    // Strategy A has a small record with fields of its own. The others share the larger one below
    // and add to it.
    if (strategy == "A")
        return {{"id", kPlayerId},
                {"hasRedPacket", true},
                {"sumCash", 3.5},
                {"surplusTurntableNum", 3},
                {"cashLimit", 100}};
    Json r = {{"id", kPlayerId},
              {"currentMoney", 1.5},
              {"token", "tok-layout"},
              {"totalPassCount", 7},
              {"maxPassId", 1},
              {"playerLevel", 7},
              {"todayPassCount", 0},
              {"welfareLevel", 3},
              {"welfareExp", 120},
              {"cumulateSignCount", 3},
              {"sevenDaySignCount", 3},
              {"sevenDaysHadSign", false},
              {"tenDaysHadSign", true},
              {"surplusCanMultipleWelfareAdCount", 3},
              {"surplusNoMultipleWelfareAdCount", 2},
              {"singleADrawRemainTime", 3600},
              {"singleBDrawRemainTime", 3600}};
    if (strategy == "B") r["hadBubbleRed"] = r["hadBoxRed"] = true;
    // This value is JSON text inside a string, not a nested object. Written as an object it would
    // reach the game in another shape.
    if (strategy == "C") r["downTimeRed"] = R"({"startTime":0,"surplusTime":5,"id":1})";
    return r;
}

// Gives the config tables for the strategy as JSON text. Strategies with no tables here, A and B,
// get an empty object.
std::string Tables(const std::string& strategy) {
    if (strategy == "C") {
        Json a = Json::array(), b = Json::array();
        // Each of the two draws gets eight areas, with ids 10 to 17 and 20 to 27, so no id occurs
        // in both.
        for (int i = 0; i < 8; ++i) {
            a.push_back({{"areaId", 10 + i},
                         {"bonusType", 1},
                         {"bonusNum", 0.1},
                         {"desc", "奖"},
                         {"abroadDesc", ""}});
            b.push_back({{"areaId", 20 + i},
                         {"bonusType", 4},
                         {"bonusNum", 1},
                         {"desc", "星"},
                         {"abroadDesc", ""}});
        }
        return Json{{"singleADraw", a},
                    {"singleBDraw", b},
                    {"constants",
                     {{"maxSingle88DrawCount", 30},
                      {"maxSingle100DrawCount", 20},
                      {"maxDownRedCount", 20},
                      {"maxCapsuleCount", 3},
                      {"single88DrawDurationTime", 0}}}}
            .dump();
    }
    if (strategy == "D") {
        Json seven = Json::array();
        // Seven days with rising amounts, from 0.1 on the first to 0.7 on the last.
        for (int i = 0; i < 7; ++i)
            seven.push_back({{"bonusType", 0}, {"icon", 0}, {"bonusNum", 0.1 * (i + 1)}});
        // The levels have to cover the one in the login record: it stands at level 3 with 120
        // points, below the 200 that level 3 needs here.
        return Json{{"sevenDaysSignPage", seven},
                    {"welfareLevelInfo",
                     Json::array({{{"id", 1}, {"nextLevelExp", 50}, {"bonusNum", -1}},
                                  {{"id", 2}, {"nextLevelExp", 100}, {"bonusNum", 11}},
                                  {{"id", 3}, {"nextLevelExp", 200}, {"bonusNum", 12}}})}}
            .dump();
    }
    return "{}";
}

// A control the player can tap, as it is on screen now.
struct Control {
    // Not owned. The pointer holds only while the scene keeps the object, so a list of controls is
    // used up before the next frame runs.
    engine::GameObject* go;
    engine::Rect rect;  // world, axis-aligned
};

// An object is tappable when an enabled component handles clicks. An enabled Selectable that is
// not interactable overrules this for the whole object, whichever component comes first.
bool Tappable(const engine::GameObject& go) {
    bool clickable = false;
    for (auto& c : go.components()) {
        if (!c->enabled()) continue;
        if (auto* s = dynamic_cast<engine::Selectable*>(c.get()); s && !s->interactable)
            return false;
        if (dynamic_cast<engine::IPointerClickHandler*>(c.get())) clickable = true;
    }
    return clickable;
}

// Takes the smallest upright box around the four corners. For a rotated control it is larger than
// the control itself: a square of side 100 turned by 45 degrees gives a box about 141 wide.
engine::Rect WorldRect(const engine::GameObject& go) {
    engine::Vec2 corners[4];
    go.transform().GetWorldCorners(corners);
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (auto& p : corners) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// `hidden`: the screen the shown one covers whole (the main screen under the quiz).
void Collect(engine::GameObject& go, const engine::GameObject* hidden, std::vector<Control>& out) {
    // Stopping here leaves out the whole subtree, so nothing below an inactive or covered object
    // is listed.
    if (!go.activeInHierarchy() || &go == hidden) return;
    // The search goes on below a tappable object, so a button inside another one is listed too.
    if (Tappable(go)) out.push_back({&go, WorldRect(go)});
    for (auto& child : go.children()) Collect(*child, hidden, out);
}

// Where a label's glyphs are drawn (empty when it draws nothing).
void CollectTexts(engine::GameObject& go, const engine::GameObject* hidden,
                  std::vector<Control>& out) {
    if (!go.activeInHierarchy() || &go == hidden) return;
    // A group faded out whole (the countdown between levels) draws nothing.
    if (auto* group = go.GetComponent<engine::CanvasGroup>(); group && group->alpha <= 0) return;
    // Fully transparent text is passed over like disabled text, but the children are still visited
    // below.
    if (auto* text = go.GetComponent<engine::Text>();
        text && text->enabled() && text->color.a > 0) {
        const auto& quads = text->layout().quads;
        // Without glyphs there is no box to measure, and the start values below would end up as
        // the result.
        if (!quads.empty()) {
            engine::Matrix2D world = go.transform().LocalToWorld();
            // The limits start inside out, so the first corner replaces all four of them.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const auto& q : quads)
                for (engine::Vec2 p : {q.rect.Min(), q.rect.Max()}) {
                    engine::Vec2 w = world.Apply(p);
                    x0 = std::min(x0, w.x);
                    y0 = std::min(y0, w.y);
                    x1 = std::max(x1, w.x);
                    y1 = std::max(y1, w.y);
                }
            out.push_back({&go, {x0, y0, x1 - x0, y1 - y0}});
        }
    }
    for (auto& child : go.children()) CollectTexts(*child, hidden, out);
}

// Two boxes overlap when they share more than half a unit both across and down. With `a` from 0 to
// 100, a neighbour starting at 99.6 passes, since 100.1 is not below 100, while one starting at 99
// counts as an overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Touching edges do not count.
    return a.x + 0.5f < b.x + b.width && b.x + 0.5f < a.x + a.width &&
           a.y + 0.5f < b.y + b.height && b.y + 0.5f < a.y + a.height;
}

std::string Describe(const Control& c) {
    return c.go->Path() + " [" + std::to_string(int(c.rect.x)) + "," +
           std::to_string(int(c.rect.y)) + " " + std::to_string(int(c.rect.width)) + "x" +
           std::to_string(int(c.rect.height)) + "]";
}

// One run of the suite. The name ends up in the test's name and in its screenshots, and the
// strategy decides what Open scripts.
struct Case {
    const char* name;
    const char* strategy;  // empty: offline, no server
};

// Runs the real game against fake servers that live in the test. SetUp provides clips, ads and
// language, Open scripts the servers for one strategy and starts the game, and ExpectControlsApart
// then measures the screen. The game is declared after the servers, so it is also destroyed before
// them.
class ScreenLayoutTest : public ::testing::TestWithParam<Case> {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("songquiz-layout-" + std::to_string(::getpid()));
    fakes::RedPacketServer red{kSignKey, kPackage};
    fakes::GameServer songs{kSignKey, kPackage};
    fakes::ClipHost clips;
    GameRun game;

    void SetUp() override {
        // Removes what an earlier process with the same id may have left, so the game starts
        // without saved data.
        std::filesystem::remove_all(dir);
        std::string mp3 = gametest::ShippedClip();
        ASSERT_FALSE(mp3.empty());
        // All four clips have the same sound. Only their names differ, to match the file names
        // that Level builds.
        for (int id = 1; id <= 4; ++id) clips.Put("clip" + std::to_string(id), mp3);
        songs.SetPlayerId(kPlayerId);
        gametest::InstallFakeAdNetwork();
        // These are static and would carry the login of the previous strategy into this one, as
        // all strategies can run in one process.
        vumo::cashRedPacket::GCLogin::Instance.reset();
        vumo::cashRedPacket::RedEnvelopeManager::isShow = false;
        // The language is fixed in both places that are asked for it, so the labels, and with them
        // their widths, do not depend on the machine.
        engine::AndroidBridge::RegisterStatic("cn.vumo.plugin.GamePlugin", "GetLanguage",
                                              [](auto&) { return engine::JavaValue("zh"); });
        vumo::cashRedPacket::Red1LanguageLocalizationManager::systemLanguageHook = [] {
            return std::string("zh");
        };
    }
    void TearDown() override {
        // The game is closed first, while the ad adapter, the clip host address and the Android
        // bridge it works with are still in place.
        game.Close();
        fakes::FakeAdAdapter::Uninstall();
        SongPoolManager::ClipHostUrl.clear();
        engine::AndroidBridge::Reset();
        vumo::cashRedPacket::Red1LanguageLocalizationManager::systemLanguageHook = nullptr;
        vumo::cashRedPacket::GCLogin::Instance.reset();
        std::filesystem::remove_all(dir);
    }

    void Open(const std::string& strategy) {
        // Offline there is no overlay and nothing to script, so the game starts with its data
        // directory alone.
        if (strategy.empty()) {
            game.Open((dir / "data").string());
            return;
        }
        fakes::RedPacketServer::RegisterExtras extras;
        // Strategy C needs its extra modes switched on at registration. Both draws are set to
        // unlock at level 1, and the login record has the player at level 7.
        if (strategy == "C") {
            extras.red388Mode = extras.red3100Mode = true;
            extras.unlockSingleDraw = R"({"aDrawUnlockLevel":1,"bDrawUnlockLevel":1})";
        }
        red.ScriptRegister(strategy, Record(strategy).dump(), "", extras);
        red.ScriptTables(strategy, Tables(strategy));
        // The list of levels is sent as JSON text within the JSON body, hence the inner dump.
        // Level 1 is the one to be shown and level 2 follows it.
        songs.Script(kSongPath, {200,
                                 Json{{"levelId", 1},
                                      {"reservePassList", Json::array({Level(1), Level(2)}).dump()},
                                      {"lifeState", 0},
                                      {"configMaxPassCount", 100}}
                                     .dump(),
                                 {}});
        gametest::WriteServerOverlay(
            dir / "overlay", {kSignKey, kPackage, clips.BaseUrl(), red.BaseUrl()}, [&](Json& c) {
                // Only strategy A gets its red packet settings from the overlay file.
                if (strategy != "A") return;
                c["redPacketConfig"] = {{"isOpenRedEnvelope", true},
                                        {"firstRedPacketInterval", 15},
                                        {"redPacketServerUrl", {red.BaseUrl()}}};
            });
        // The overlay must be on disk before the game opens with it.
        game.Open((dir / "data").string(), (dir / "overlay").string());
        // Whatever addresses the game passes to this hook are ignored, and the song requests go to
        // the fake server instead.
        GameConfigManager::Hooks().setServerUrls = [this](const std::vector<std::string>&) {
            GameNet::GameNetWorkManager::SetUrl(songs.BaseUrl());
        };
    }

    // True once the quiz is shown and has a level to play. The level may come from the server or
    // from local data, so the same wait serves the offline run. An index of -1 means that the quiz
    // has not moved on from its start.
    bool QuizAtFirstLevel() {
        return game.UntilServed(
            [] {
                SongManager* s = SongManager::Instance();
                return GameRun::Active(kQuiz) && s && (s->curLevelData || s->localData) &&
                       s->curIndex == -1;
            },
            20);
    }

    // The windows a login opens over the screen (goal tips, sign-in, ...) closed; the
    // strategy's own overlay stays.
    void CloseLoginWindows() {
        // Peek may return null when there is no window manager yet, and then there is nothing to
        // close.
        auto* windows = vumo::uiframework::GameUIManager::Peek();
        if (!windows) return;
        for (const auto& w : vumo::uiframework::GameUIManager::RegisteredWindows()) {
            // The strategy's own overlay is known by "AutoWindow" in its name. It belongs to the
            // screen under test and has to be measured with it.
            if (w.name.find("AutoWindow") != std::string::npos) continue;
            if (windows->GetUI(w.name)) windows->CloseUI(w.name);
        }
        game.Seconds(0.6f);  // their exits
    }

    void Shot(const std::string& name) {
        // With the variable set, the pictures go to that directory and outlast the test. Otherwise
        // they go below `dir`, which TearDown removes.
        const char* keep = std::getenv("SONGQUIZ_SCREENSHOT_DIR");
        std::filesystem::path out = keep ? std::filesystem::path(keep) : dir / "png";
        std::filesystem::create_directories(out);
        ASSERT_TRUE(game.runtime->SaveScreenshot((out / name).string()));
    }

    // Every control of the screen now: hit at its centre by itself, apart from every other; every
    // label clear of the others.
    void ExpectControlsApart(const std::string& screen, const engine::GameObject* hidden) {
        SCOPED_TRACE(screen);
        engine::UIService& ui = game.runtime->ui();
        // The rects, the hit test and the glyph boxes all depend on the layout, so it is brought
        // up to date before anything is measured.
        ui.RebuildLayout();
        std::vector<Control> controls;
        auto& scenes = game.runtime->engine().Scenes();
        // Controls of both scenes go into one list, so a control in the persistent scene is also
        // compared with those of the active one.
        for (auto* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
            for (auto& root : scene->roots()) Collect(*root, hidden, controls);
        // Without this an empty screen would pass, as every loop below would have nothing to
        // check.
        ASSERT_FALSE(controls.empty());
        for (const Control& c : controls) {
            engine::Vec2 at = engine::UIService::CenterOf(*c.go);
            engine::GameObject* hit = ui.HitTest(at);
            // The centre may be hit on a child, such as the label on a button, or on a parent of
            // the control. Both count as the control itself; a hit on an unrelated object, or on
            // none, means that it is covered.
            bool alone = hit && (hit == c.go || hit->IsChildOf(c.go) || c.go->IsChildOf(hit));
            EXPECT_TRUE(alone) << Describe(c) << " is covered by "
                               << (hit ? hit->Path() : std::string("nothing"));
        }
        // Starting `j` after `i` compares each pair once and never a control with itself.
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const Control &a = controls[i], &b = controls[j];
                // A control within another shares its area by design, so such pairs are passed
                // over.
                if (a.go->IsChildOf(b.go) || b.go->IsChildOf(a.go)) continue;
                EXPECT_FALSE(Overlap(a.rect, b.rect)) << Describe(a) << " overlaps " << Describe(b);
            }
        std::vector<Control> texts;
        for (auto* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
            for (auto& root : scene->roots()) CollectTexts(*root, hidden, texts);
        // Labels get no exception for nesting: text drawn over the text of its own parent is
        // unreadable too.
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(Overlap(texts[i].rect, texts[j].rect))
                    << "text " << Describe(texts[i]) << " is drawn over " << Describe(texts[j]);
    }
};

TEST_P(ScreenLayoutTest, EveryControlOfTheMainAndQuizScreensIsReachedByItself) {
    const Case& c = GetParam();
    Open(c.strategy);
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizAtFirstLevel());
    // The condition is never true, so this simply lets the game run for the full 2 seconds. Its
    // result is ignored on purpose.
    game.UntilServed([] { return false; }, 2);  // the strategy's overlay and login windows
    CloseLoginWindows();
    Shot(std::string(c.name) + "-quiz.png");
    // The main screen lies under the quiz, and its controls would be reported as covered. It is
    // therefore named as the hidden one.
    ExpectControlsApart("quiz", GameRun::Find(kHome));

    ASSERT_TRUE(game.Tap(std::string(kQuiz) + "/Top/Back"));
    // The main screen must be active before the windows over it are closed and its controls
    // collected.
    ASSERT_TRUE(game.Until([] { return GameRun::Active(kHome); }, 2));
    game.UntilServed([] { return false; }, 1);
    CloseLoginWindows();
    Shot(std::string(c.name) + "-main.png");
    // No object equals nullptr, so here nothing is left out.
    ExpectControlsApart("main", nullptr);
}

// The last argument turns the case's name into the suffix of the test's name, so each name has to
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Strategies, ScreenLayoutTest,
                         ::testing::Values(Case{"offline", ""}, Case{"A", "A"}, Case{"B", "B"},
                                           Case{"C", "C"}, Case{"D", "D"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A full lives bar says so: its mark is drawn, not dropped for want of room.
TEST(LivesBarLayoutTest, AFullLivesBarShowsItsFullMark) {
    auto dir = std::filesystem::temp_directory_path() /
               ("songquiz-livesbar-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    GameRun game;
    game.Open(dir.string());
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(game.Until([] { return GameRun::Active(kQuiz); }, 10));
    ASSERT_TRUE(game.Tap(std::string(kQuiz) + "/Top/Back"));
    engine::GameObject* go = GameRun::Find("MainScene(Clone)/Home/TopBar/LivesBar/Time");
    // A missing object and a missing label both end as null, so the one check below covers the
    // two.
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "<size=70>已满</size>");
    // The glyphs are worked out by the layout, so it is rebuilt before they are read.
    game.runtime->ui().RebuildLayout();
    // The right string alone proves little: a label can hold its text and still lay out no glyphs
    // when its box is too small. At least one glyph must be there to draw.
    EXPECT_FALSE(text->layout().quads.empty());
    game.Close();
    std::filesystem::remove_all(dir);
}
