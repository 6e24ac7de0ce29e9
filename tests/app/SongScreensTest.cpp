// What a new player meets on the song game's screens, driven through the real game headless:
// the floating ad bubble, the answer buttons after a verdict, the pause button, the level
// circle, the settings switches, the prices, the consent screen and the back action.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "cashRedPacket/ui/RedPacketTipsManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/HtmlColor.h"
#include "engine/resources/Application.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIService.h"
#include "framework/gameui/UIManager.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "game/ADBubbleManager.h"
#include "game/GameplayConstants.h"
#include "game/HomeScene.h"
#include "game/LivesSystem.h"
#include "game/Main.h"
#include "game/MainScene.h"
#include "game/SongManager.h"
#include "game/SoundItem.h"
#include "setup/GameSetup.h"

using GameBrisko::Game::Common::GameplayConstants;
using gametest::GameRun;
namespace Prefs = engine::PlayerPrefs;

namespace {

constexpr const char* kQuiz = "MainScene(Clone)/Quiz";
constexpr const char* kHome = "MainScene(Clone)/Home";
constexpr const char* kBubble = "MainScene(Clone)/Quiz/Bubbles/Bubble";

std::string Quiz(const std::string& path) {
    return std::string(kQuiz) + "/" + path;
}
std::string Home(const std::string& path) {
    return std::string(kHome) + "/" + path;
}
// The three answers are numbered 0 to 2 from the first, and the path ends at the part that takes
// the tap.
std::string Answer(int i) {
    return Quiz("Answers/Answer" + std::to_string(i) + "/Button");
}

// Where an object is drawn (world space, y up).
engine::Rect Bounds(const std::string& path) {
    engine::GameObject* go = GameRun::Find(path);
    // A missing object is recorded as a failure and gives a default rectangle, so the test goes on
    // to its other checks instead of following a null pointer.
    if (!go) {
        ADD_FAILURE() << "no " << path;
        return {};
    }
    const engine::RectTransform& rt = go->transform();
    return engine::CanvasWalk::WorldBounds(rt.LocalToWorld(), rt.rect());
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return engine::CanvasWalk::Overlaps(a, b);
}

// The box a centred single-line label's glyphs take inside its rectangle.
engine::Rect TextBox(const std::string& path) {
    engine::Rect r = Bounds(path);
    auto* text = GameRun::Find(path)->GetComponent<engine::Text>();
    const engine::Vec2 size = text->layout().preferredSize;
    // Half of the spare room goes on each side: a text 120 wide in a rectangle 200 wide starts 40
    // in from its left edge.
    return {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2, size.x, size.y};
}

// Relative luminance as WCAG defines it: each sRGB channel, from 0 to 1, is made linear and then
// weighted by how bright the eye finds it. Black gives 0 and white gives 1.
double Luminance(engine::Color c) {
    auto lin = [](float v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
// The lighter colour goes on top of the fraction, so the order of the arguments does not matter.
// Black and white give 1.05 / 0.05 = 21, and equal colours give 1.
double Contrast(engine::Color a, engine::Color b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Rgb {
    int r = 0, g = 0, b = 0;
};
// Sum of the three channel differences, from 0 to 765 for byte values. White against (235, 245,
// 250) gives 20 + 10 + 5 = 35.
int Distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct SongScreensTest : ::testing::Test {
    // The process id keeps test processes that run side by side out of each other's files. The
    // player's saved state lies in "data" below it, so opening the game again on that path
    // continues as the same player.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("songquiz-screens-" + std::to_string(::getpid()));
    GameRun game;

    void SetUp() override {
        // Clears what an earlier process with the same id may have left, so that each test starts
        // with a new player.
        std::filesystem::remove_all(dir);
        game.Open((dir / "data").string());
    }
    void TearDown() override {
        // The handler is global and may hold a reference to a local variable of the finished test,
        // so it is dropped before the game closes.
        engine::Application::SetOpenUrlHandler(nullptr);
        game.Close();
        std::filesystem::remove_all(dir);
    }
    // Waits until the quiz is on screen, its level data is loaded and curIndex is -1, the state
    // from which the tests tap answers. The instance is fetched anew on each poll because it may
    // not exist yet. False means the limit of 10 ran out.
    bool QuizReady() {
        return game.Until(
            [] {
                SongManager* songs = SongManager::Instance();
                return GameRun::Active(kQuiz) && songs && songs->localData && songs->curIndex == -1;
            },
            10);
    }
    // Lets the bubble out at once, as the level start after enough passed levels does.
    static void LetTheBubbleOut() {
        // A failed ASSERT in here returns from this helper only, not from the test that called it.
        ADBubbleManager* bubbles = ADBubbleManager::Instance();
        ASSERT_NE(bubbles, nullptr);
        // The count is put straight to the configured number of levels, so no levels need to be
        // played. The number is read from the loaded configuration, so the helper follows a change
        // of that setting.
        bubbles->times =
            VumoGames::Config::GameConfigHelper::GetConfig<VumoGames::Config::GameConfig>()
                .cpLevelAdBubble;
        bubbles->ShowBubble();
        ASSERT_TRUE(GameRun::Active(kBubble));
    }
    static bool Shown(WindowType type) {
        UIManager* ui = UIManager::Instance();
        return ui && ui->IsShown(type);
    }
    // Reads what the tip label holds, without checking that it is still visible. It gives an empty
    // string while the manager or its label does not exist.
    static std::string Toast() {
        auto* toast = vumo::cashRedPacket::RedPacketTipsManager::Instance();
        auto* text = toast ? toast->_tips.Get() : nullptr;
        return text ? text->text : "";
    }
    // Returns what a tap at the object's centre would reach, which can be another object lying
    // over it, or null. The object itself must exist, as it is dereferenced.
    static engine::GameObject* HitAt(const std::string& path) {
        engine::GameObject* go = GameRun::Find(path);
        return engine::UIService::Find()->HitTest(engine::UIService::CenterOf(*go));
    }
    // The colour the last screenshot shows at a world point.
    Rgb PixelAt(SDL_Surface* s, engine::Vec2 world) {
        // World y grows upwards and surface rows grow downwards, so y is flipped: on a surface
        // 1000 high, world y 0 is row 999. One world unit is taken as one pixel.
        int x = int(world.x), y = s->h - 1 - int(world.y);
        Rgb out;
        // A point outside the picture reads as black, the default Rgb, instead of reading past the
        // pixels.
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return out;
        // The pitch is the length of a row in bytes and can be more than width times four, so rows
        // are stepped by it and not by the width.
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Goes through a PNG on disk that each call overwrites. The caller owns the surface and must
    // free it with SDL_FreeSurface; null means that saving, loading or converting failed.
    SDL_Surface* Screenshot() {
        const std::string png = (dir / "shot.png").string();
        if (!game.runtime->SaveScreenshot(png)) return nullptr;
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (!loaded) return nullptr;
        // PixelAt steps four bytes a pixel and reads red, green and blue in that order. RGBA32
        // gives this byte order on little- and big-endian machines alike, whatever format the PNG
        // was loaded in.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return rgba;
    }
};

// The bubble floats over the quiz screen only, between the top bar and the verdict line, at a
// pace a finger can follow, and opens its window where it is drawn.
TEST_F(SongScreensTest, TheAdBubbleKeepsOutOfTheAnswersAndTheTopBarAndOpensWhereItIsDrawn) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    LetTheBubbleOut();
    std::vector<std::string> keepClear = {
        "Top/Back",           "Top/LivesBar",    "Top/CoinsBar",    "HintBtn",        "Describe",
        "DiscGroup/PauseBtn", "Answers/Answer0", "Answers/Answer1", "Answers/Answer2"};
    engine::Vec2 last = engine::UIService::CenterOf(*GameRun::Find(kBubble));
    float fastest = 0;
    const float dt = 1.f / 60;
    // 1800 frames of 1/60 second make 30 seconds of game time. Overlap is checked after every
    // frame, so a short crossing is caught as well.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        game.Frames(1, dt);
        const engine::Rect bubble = Bounds(kBubble);
        for (const std::string& path : keepClear)
            ASSERT_FALSE(Overlap(bubble, Bounds(Quiz(path))))
                << "frame " << frame << ": the bubble covers " << path;
        engine::Vec2 at = engine::UIService::CenterOf(*GameRun::Find(kBubble));
        // The distance moved in one frame divided by the frame's length. The limit of 200 units
        // per second allows about 3.3 units a frame.
        fastest = std::max(fastest, (at - last).Length() / dt);
        last = at;
    }
    EXPECT_LE(fastest, 200.f) << "units per second";
    EXPECT_GT(fastest, 0.f) << "it moves";

    // A shown window lies over the bubble: a tap there reaches the window, not the bubble.
    UIManager::Instance()->ShowWindow(WindowType::BuyLivesWindow);
    game.Seconds(1);
    engine::GameObject* hit = HitAt(kBubble);
    ASSERT_NE(hit, nullptr);
    // The hit may be the bubble itself or a part inside it, so both are ruled out.
    EXPECT_FALSE(hit->IsChildOf(GameRun::Find(kBubble)) || hit == GameRun::Find(kBubble))
        << hit->Path();
    // The window has to be gone before the next tap, which would otherwise land on it.
    UIManager::Instance()->HideWindow(WindowType::BuyLivesWindow);
    game.Seconds(1);

    // Aimed at where it is drawn, the tap opens the bubble's window.
    ASSERT_TRUE(game.Tap(kBubble));
    EXPECT_TRUE(Shown(WindowType::AdBubbleWindow));
    EXPECT_FALSE(GameRun::Active(kBubble));
}

TEST_F(SongScreensTest, TheBubbleStaysWithTheQuizUnderTheMainScreensSettings) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    LetTheBubbleOut();
    ASSERT_TRUE(game.Tap(Quiz("Top/Back")));
    // The bubble sits below the quiz in the object tree, so it becomes inactive together with the
    // quiz.
    EXPECT_FALSE(GameRun::Active(kBubble));
    ASSERT_TRUE(game.Tap(Home("TopBar/SettingBtn")));
    EXPECT_TRUE(GameRun::Active(Home("Settings")));
    ASSERT_TRUE(game.Tap(Home("Settings/Panel/CloseBtn")));
    ASSERT_TRUE(game.Tap(Home("StartBtn")));
    ASSERT_TRUE(QuizReady());
    EXPECT_TRUE(GameRun::Active(kBubble)) << "still out, waiting for its pick-up";
}

TEST_F(SongScreensTest, AfterAWrongAnswerTheVerdictLineIsClearAndTheButtonsShowWrongAndRight) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    SongManager* songs = SongManager::Instance();
    // Picks a choice that is sure to be wrong: 0, or 1 when 0 is the right one.
    const int right = songs->curAnswer, wrong = right == 0 ? 1 : 0;
    // The indices 0, 1 and 2 add up to 3, so taking away two of them leaves the third: with right
    // 2 and wrong 0, other is 1.
    const int other = 3 - right - wrong;
    ASSERT_TRUE(game.Tap(Answer(wrong)));
    game.Seconds(0.5f);
    ASSERT_EQ(GameRun::TextOf(Quiz("Describe")), "回答错误，生命值减一？");
    // Compares the glyphs' box and not the label's whole rectangle, since the empty part of a
    // label may reach under the button without hiding text.
    EXPECT_FALSE(Overlap(TextBox(Quiz("Describe")), Bounds(Quiz("DiscGroup/PauseBtn"))));

    SDL_Surface* shot = Screenshot();
    ASSERT_NE(shot, nullptr);
    auto centre = [&](int i) {
        engine::Rect r = Bounds(Answer(i));
        // Left of the title, inside the button.
        return PixelAt(shot, {r.x + 20, r.y + r.height / 2});
    };
    // The colours are judged by how far channels differ, not by exact values, so shades may change
    // a little. A pixel of (230, 90, 90) counts as red because 230 is more than 90 + 80.
    const Rgb wrongLook = centre(wrong), rightLook = centre(right), normal = centre(other);
    EXPECT_GT(wrongLook.r, wrongLook.g + 80) << "the wrong choice turns red";
    EXPECT_GT(rightLook.g, rightLook.r + 40) << "the right answer turns green";
    EXPECT_GT(Distance(wrongLook, rightLook), 150);
    EXPECT_GT(std::min({normal.r, normal.g, normal.b}), 230) << "the third stays white";
    EXPECT_FALSE(GameRun::TextOf(Answer(right) + "/Title").empty());
    // Each button stays rounded: its corner shows the screen behind it, as just beside it does.
    for (int i = 0; i < 3; ++i) {
        engine::Rect r = Bounds(Answer(i));
        // Samples 2 units in from the left edge and 3 down from the top, where a rounded button
        // leaves its background free. For a button at x 100 the two points are at 102 and 94; with
        // a square corner the first would show the button's own colour.
        Rgb corner = PixelAt(shot, {r.x + 2, r.y + r.height - 3});
        Rgb beside = PixelAt(shot, {r.x - 6, r.y + r.height - 3});
        EXPECT_LT(Distance(corner, beside), 40) << "answer " << i;
    }
    SDL_FreeSurface(shot);
}

TEST_F(SongScreensTest, TheButtonAHintRulesOutStaysReadableAndRounded) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    ASSERT_TRUE(game.Tap(Quiz("HintBtn")));
    // Stays -1 when no button carries the mark, and the assertion below then stops the test before
    // a path is built from it.
    int excluded = -1;
    for (int i = 0; i < 3; ++i)
        if (GameRun::Active(Answer(i) + "/Exclude")) excluded = i;
    ASSERT_GE(excluded, 0);
    const std::string button = Answer(excluded);
    engine::GameObject* mark = GameRun::Find(button + "/Exclude");
    engine::GameObject* title = GameRun::Find(button + "/Title");
    // The title is drawn over the grey, in a colour that stands out from it.
    EXPECT_GT(title->GetSiblingIndex(), mark->GetSiblingIndex());
    const engine::Color grey = mark->GetComponent<engine::Image>()->color;
    const engine::Color ink = title->GetComponent<engine::Text>()->color;
    // 4.5 to 1 is the WCAG AA minimum for text of normal size. Only red, green and blue enter the
    // ratio; alpha is ignored.
    EXPECT_GE(Contrast(grey, ink), 4.5);

    SDL_Surface* shot = Screenshot();
    ASSERT_NE(shot, nullptr);
    engine::Rect r = Bounds(button);
    // Takes the bottom left corner, as y grows upwards, and compares it with a point just outside
    // the button.
    Rgb corner = PixelAt(shot, {r.x + 2, r.y + 2});
    Rgb beside = PixelAt(shot, {r.x - 6, r.y + 2});
    EXPECT_LT(Distance(corner, beside), 40);
    SDL_FreeSurface(shot);
}

TEST_F(SongScreensTest, ALongLevelNumberFitsInsideTheMainScreensCircle) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    ASSERT_TRUE(game.Tap(Quiz("Top/Back")));
    // One to four digits, so the label is measured at growing widths.
    for (int level : {1, 13, 128, 1024}) {
        // Sets the number directly and asks the screen to refresh, so none of these levels has to
        // be reached by play. The frame that follows comes before the label is read and measured.
        Main::instance()->reallevelId = level;
        MainScene::Instance()->UpdateShow();
        game.Frames(1);
        const std::string label = Home("LevelCard/Level");
        ASSERT_EQ(GameRun::TextOf(label), "Level." + std::to_string(level));
        const engine::Rect circle = Bounds(Home("LevelCard/Disc/Center"));
        const engine::Rect text = TextBox(label);
        // The glyphs' corners lie inside the circle.
        const float cx = circle.x + circle.width / 2, cy = circle.y + circle.height / 2;
        const float radius = circle.width / 2;
        // Tests four points of the text box, each by its distance from the circle's centre. The
        // top and bottom fifths are left out: a box 50 high is tested at 10 and at 40.
        for (float x : {text.x, text.x + text.width})
            for (float y : {text.y + text.height * 0.2f, text.y + text.height * 0.8f})
                EXPECT_LE(std::hypot(x - cx, y - cy), radius) << "Level." << level;
    }
}

TEST_F(SongScreensTest, SettingsSwitchesShowTheirStateAndThePopUpHasACloseButton) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    ASSERT_TRUE(game.Tap(Quiz("Top/Back")));
    ASSERT_TRUE(game.Tap(Home("TopBar/SettingBtn")));
    const std::string panel = Home("Settings/Panel");
    // The knob's offset from its anchor shows the state: positive is on and negative is off. It is
    // looked up again on each call, so it gives the current position.
    auto knobX = [&](const char* name) {
        return GameRun::Find(panel + "/" + name + "/Knob")->transform().anchoredPosition.x;
    };
    EXPECT_EQ(GameRun::TextOf(panel + "/MusicBtn/State"), "开");
    EXPECT_EQ(GameRun::TextOf(panel + "/SoundBtn/State"), "开");
    const float on = knobX("MusicBtn");
    EXPECT_GT(on, 0) << "an on switch has its knob right";
    ASSERT_TRUE(game.Tap(panel + "/MusicBtn"));
    EXPECT_EQ(Prefs::GetInt("music_enabled"), 0);
    EXPECT_EQ(GameRun::TextOf(panel + "/MusicBtn/State"), "关");
    EXPECT_LT(knobX("MusicBtn"), 0);
    // The sound switch must not follow the music switch; each keeps its own state.
    EXPECT_EQ(GameRun::TextOf(panel + "/SoundBtn/State"), "开");
    ASSERT_TRUE(game.Tap(panel + "/SoundBtn"));
    EXPECT_EQ(GameRun::TextOf(panel + "/SoundBtn/State"), "关");
    ASSERT_TRUE(game.Tap(panel + "/MusicBtn"));
    EXPECT_EQ(GameRun::TextOf(panel + "/MusicBtn/State"), "开");
    EXPECT_FLOAT_EQ(knobX("MusicBtn"), on);

    ASSERT_TRUE(game.Tap(panel + "/CloseBtn"));
    EXPECT_FALSE(GameRun::Active(Home("Settings")));
    // The back action closes it too.
    ASSERT_TRUE(game.Tap(Home("TopBar/SettingBtn")));
    game.runtime->ui().InjectBack();
    // The injected back action is given two frames to take effect before the panel is looked at.
    game.Frames(2);
    EXPECT_FALSE(GameRun::Active(Home("Settings")));
}

TEST_F(SongScreensTest, GoldButtonsShowThePriceTheyCharge) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    // Three is below the full number of lives: the same value makes the lives pill open this shop
    // instead of saying that lives are full.
    Prefs::SetInt(LivesSystem::LivesKey, 3);
    UIManager::Instance()->ShowWindow(WindowType::BuyLivesWindow);
    game.Seconds(1);
    const std::string lives = "Windows(Clone)/BuyLivesWindow(Clone)/Panel/GoldBtn";
    // The label is compared with the same constant that the charge is checked against below, so a
    // price shown and a price taken cannot drift apart.
    EXPECT_EQ(GameRun::TextOf(lives + "/Label"),
              std::to_string(GameplayConstants::livesRefillCost) + "金币 补满体力");
    // Read just before the tap, so the check measures what this purchase takes, whatever the
    // player owned before.
    const int coins = Prefs::GetInt("num_coins");
    ASSERT_TRUE(game.Tap(lives));
    EXPECT_EQ(Prefs::GetInt("num_coins"), coins - GameplayConstants::livesRefillCost);

    UIManager::Instance()->ShowWindow(WindowType::BuyPropsWindow);
    game.Seconds(1);
    EXPECT_EQ(GameRun::TextOf("Windows(Clone)/BuyPropsWindow(Clone)/Panel/GoldBtn/Label"),
              std::to_string(GameplayConstants::TipsPropsCost) + "金币 购买");
}

TEST_F(SongScreensTest, TheLivesPillOpensTheShopOrSaysLivesAreFull) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    ASSERT_TRUE(game.Tap(Quiz("Top/Back")));
    ASSERT_TRUE(game.Tap(Home("TopBar/LivesBar")));
    // A new player starts with full lives, so the pill answers with a tip and leaves the shop
    // closed.
    EXPECT_EQ(Toast(), "体力已满");
    EXPECT_FALSE(Shown(WindowType::BuyLivesWindow));
    Prefs::SetInt(LivesSystem::LivesKey, 3);
    ASSERT_TRUE(game.Tap(Home("TopBar/LivesBar")));
    EXPECT_TRUE(Shown(WindowType::BuyLivesWindow));
}

TEST_F(SongScreensTest, ThePolicyLinkSaysWhyWithoutAnAddressAndOpensOnlyAWebAddress) {
    std::vector<std::string> opened;
    // Catches addresses in a list instead of opening them. The handler stays in place while the
    // game is closed and opened again, so the list covers all the runs below.
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    ASSERT_TRUE(game.Tap("Home(Clone)/Consent/Link"));
    EXPECT_EQ(Toast(), "暂时无法打开隐私政策，请稍后再试");
    EXPECT_TRUE(opened.empty());
    game.Close();

    // An operator's address is opened; one that is not http(s) is refused.
    std::ifstream in(std::filesystem::path(SONGQUIZ_SOURCE_DIR) /
                     "assets/Resources/Configs/AppConfig.json");
    nlohmann::json app = nlohmann::json::parse(in);
    std::filesystem::create_directories(dir / "overlay/Configs");
    for (const char* url : {"https://example.org/privacy.html", "javascript:alert(1)"}) {
        // Each round rewrites the overlay's file before the game opens with it. The temporary
        // stream closes at the end of its statement, so the whole file is on disk by then.
        app["privacyPolicyUrl"] = url;
        std::ofstream(dir / "overlay/Configs/AppConfig.json") << app.dump(1);
        game.Open((dir / "data").string(), (dir / "overlay").string());
        ASSERT_TRUE(game.Tap("Home(Clone)/Consent/Link"));
        game.Close();
    }
    // The list holds exactly one entry: the first round added the https address and the second
    // added nothing.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy.html"});
}

TEST_F(SongScreensTest, TheConsentIsRememberedAndGameScenesWaitForIt) {
    auto* toggle = GameRun::Find("Home(Clone)/Consent/Toggle")->GetComponent<engine::Toggle>();
    EXPECT_FALSE(toggle->isOn);
    // Until consent is given, both game scenes are replaced by "Home", while a scene outside the
    // game opens under its own name.
    EXPECT_EQ(songquiz::SceneToOpen("Game"), "Home");
    EXPECT_EQ(songquiz::SceneToOpen("MainScene"), "Home");
    EXPECT_EQ(songquiz::SceneToOpen("FrameworkDemo"), "FrameworkDemo");
    // Entering the main scene gives the consent on the way: the toggle was off before, and the
    // next run finds it on.
    ASSERT_TRUE(game.EnterMainScene());
    game.Close();

    game.Open((dir / "data").string());
    // Closing the game ended the run that the first pointer belonged to, so the toggle has to be
    // looked up again.
    toggle = GameRun::Find("Home(Clone)/Consent/Toggle")->GetComponent<engine::Toggle>();
    EXPECT_TRUE(toggle->isOn);
    EXPECT_EQ(songquiz::SceneToOpen("Game"), "Game");
    // Play alone leads in.
    ASSERT_TRUE(game.Tap("Home(Clone)/Play"));
    EXPECT_TRUE(game.Until([] { return GameRun::Find(kHome) != nullptr; }, 5));
}

TEST_F(SongScreensTest, BackInTheQuizReturnsToTheMainScreenUnlessAWindowIsOpen) {
    ASSERT_TRUE(game.EnterMainScene());
    ASSERT_TRUE(QuizReady());
    UIManager::Instance()->ShowWindow(WindowType::BuyPropsWindow);
    game.Seconds(1);
    game.runtime->ui().InjectBack();
    game.Frames(2);
    EXPECT_TRUE(GameRun::Active(kQuiz)) << "the window has the player's attention";
    // With the window out of the way, the same back action now reaches the quiz.
    UIManager::Instance()->HideWindow(WindowType::BuyPropsWindow);
    game.Seconds(1);
    game.runtime->ui().InjectBack();
    game.Frames(2);
    EXPECT_FALSE(GameRun::Active(kQuiz));
    EXPECT_TRUE(GameRun::Active(Home("StartBtn")));
    // On the main screen back does nothing more.
    game.runtime->ui().InjectBack();
    game.Frames(2);
    EXPECT_TRUE(GameRun::Active(Home("StartBtn")));
}

}  // namespace
