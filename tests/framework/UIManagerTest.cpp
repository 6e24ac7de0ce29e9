/*
 * Tests how the UI manager builds, shows, hides and reuses windows, including their scale and fade
 * animations. The fixture registers a counting window class for several types and writes layouts
 * for some of them, which leaves types with a missing layout or no registration for the failure
 * cases. ShowWindow builds a window on first use and keeps it, and HideWindow switches its object
 * off, for some types after an animation. Tests step the clock past an animation and then compare
 * callback counts, scale, alpha and active state.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "framework/GameUiTestSupport.h"
#include "framework/gameui/GameWindow.h"
#include "framework/gameui/GameWindowCtrl.h"
#include "framework/startup/FrameworkComponents.h"
#include "framework/ui/GameUIManager.h"

namespace {

struct CountingWindow : vumo::uiframework::Window<CountingWindow, GameWindowCtrl> {
    int inits = 0, shows = 0, dataShows = 0, hides = 0;
    std::shared_ptr<UIEventData> last;
    void OnInit() override { ++inits; }
    // The same callback serves both ways of opening. Without a parameter it counts a plain show;
    // with one it counts a data show and keeps the record, so the tests can tell the two apart.
    void OnShow() override {
        if (!OpenParam()) {
            ++shows;
            return;
        }
        ++dataShows;
        last = std::dynamic_pointer_cast<UIEventData>(OpenParam());
    }
    void OnHide() override { ++hides; }
};

struct Record : UIEventData {
    int value = 0;
};

// Builds a layout with a CanvasGroup on the root for fading and a child "Panel" as the content to
// be scaled. The name is pasted in unescaped, so it must not contain quotes or backslashes.
std::string WindowJson(const std::string& name) {
    return R"({"name":")" + name +
           R"(","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
      "components":[{"component":"CanvasGroup"},
                    {"component":"GameWindowCtrl","canvasGroup":"/","WindowContent":"Panel"}],
      "children":[{"name":"Panel","rect":{"sizeDelta":[400,300]}}]})";
}

class UIManagerTest : public gameui::GameUiTest {
protected:
    // RankWindow and PetWindow are registered but get no layout, and FameWindow is not registered
    // at all. Later tests depend on these gaps, so adding a type here can change what they check.
    void SetUp() override {
        for (WindowType type :
             {WindowType::TipsWindow, WindowType::GameWinWindow, WindowType::LoadWindow,
              WindowType::EndWindow, WindowType::RankWindow, WindowType::PetWindow})
            RegisterWindow<CountingWindow>(type, std::string(Name(type)));
        for (WindowType type : {WindowType::TipsWindow, WindowType::GameWinWindow,
                                WindowType::LoadWindow, WindowType::EndWindow})
            gameui::WriteLayout(engine::Str(UIManager::WindowPath, Name(type)),
                                WindowJson(std::string(Name(type))));
    }
    // Any type without a case of its own falls through to "PetWindow", so a new type used by these
    // tests needs its own case. The returned views point at string literals and stay valid.
    static std::string_view Name(WindowType type) {
        switch (type) {
            case WindowType::TipsWindow:
                return "TipsWindow";
            case WindowType::GameWinWindow:
                return "GameWinWindow";
            case WindowType::LoadWindow:
                return "LoadWindow";
            case WindowType::EndWindow:
                return "EndWindow";
            case WindowType::RankWindow:
                return "RankWindow";
            default:
                return "PetWindow";
        }
    }
    // Gives null when no window of that type has been built, which is why most tests check it
    // before use.
    CountingWindow* Window(WindowType type) { return manager->GetWindow<CountingWindow>(type); }
    static float Scale(CountingWindow* w) { return w->ctrl()->Content().localScale.x; }
    static float Alpha(CountingWindow* w) { return w->ctrl()->Group()->alpha; }
};

TEST_F(UIManagerTest, FirstShowBuildsTheWindowOnceAndLaterShowsReuseIt) {
    manager->ShowWindow(WindowType::TipsWindow);
    CountingWindow* w = Window(WindowType::TipsWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->inits, 1);
    EXPECT_EQ(w->shows, 1);
    EXPECT_EQ(Scale(w), 0.f);  // animates in from nothing
    EXPECT_EQ(Alpha(w), 0.f);
    // 0.6 s is long enough for the show animation to finish; the values are compared with a
    // tolerance because they come from interpolation.
    Step(0.6f);
    EXPECT_NEAR(Scale(w), 1.f, 1e-4f);
    EXPECT_NEAR(Alpha(w), 1.f, 1e-4f);

    manager->HideWindow(WindowType::TipsWindow);
    // OnHide is called at once, while the object itself stays active until the animation ends,
    // here within 0.25 s.
    EXPECT_EQ(w->hides, 1);
    EXPECT_TRUE(w->gameObject().activeSelf());  // until the scale-out ends
    Step(0.25f);
    EXPECT_FALSE(w->gameObject().activeSelf());

    manager->ShowWindow(WindowType::TipsWindow);
    EXPECT_EQ(Window(WindowType::TipsWindow), w);
    EXPECT_EQ(w->inits, 1);
    EXPECT_EQ(w->shows, 2);
    // A single child shows that the second show did not build another copy.
    EXPECT_EQ(manager->gameObject().childCount(), 1);
}

TEST_F(UIManagerTest, AWindowShownAgainWhileItsHideRunsStaysShown) {
    manager->ShowWindow(WindowType::TipsWindow);
    Step(0.6f);
    manager->HideWindow(WindowType::TipsWindow);
    // Stops partway through the hide, which would otherwise switch the object off when it ends.
    Step(0.1f);
    manager->ShowWindow(WindowType::TipsWindow);
    // Runs well past the time at which the old hide would have finished, so a leftover completion
    // would be caught here.
    Step(1.f);
    CountingWindow* w = Window(WindowType::TipsWindow);
    EXPECT_TRUE(w->gameObject().activeSelf());
    EXPECT_NEAR(Scale(w), 1.f, 1e-4f);
    EXPECT_NEAR(Alpha(w), 1.f, 1e-4f);
}

TEST_F(UIManagerTest, ARecordGoesToTheDataFormOfOnShow) {
    auto record = std::make_shared<Record>();
    manager->ShowWindow(WindowType::TipsWindow, record);
    CountingWindow* w = Window(WindowType::TipsWindow);
    EXPECT_EQ(w->shows, 0);
    EXPECT_EQ(w->dataShows, 1);
    // Compares shared pointers: the window receives the very record that was passed in.
    EXPECT_EQ(w->last, record);
}

TEST_F(UIManagerTest, HidingATypeNeverShownOnlyLogs) {
    LogCapture log;
    // The type is registered but was not shown before. Hiding must not build it, so the manager
    // still has no children.
    manager->HideWindow(WindowType::RankWindow);
    EXPECT_TRUE(log.Contains("没有TypeRankWindow"));
    EXPECT_EQ(manager->GetWindow(WindowType::RankWindow), nullptr);
    EXPECT_EQ(manager->gameObject().childCount(), 0);
}

TEST_F(UIManagerTest, ShowingATypeWithNoWindowRegisteredOnlyLogs) {
    LogCapture log;
    manager->ShowWindow(WindowType::FameWindow);
    // The message carries the enum's numeric value, so reordering WindowType would change this
    // text.
    EXPECT_TRUE(log.Contains("no window registered for type 7"));
    EXPECT_EQ(manager->GetWindow(WindowType::FameWindow), nullptr);
    EXPECT_FALSE(manager->IsShown(WindowType::FameWindow));
    EXPECT_EQ(manager->gameObject().childCount(), 0);
}

// Scale and alpha are already 1 right after the show and the object is inactive right after the
// hide, both without a step. These windows skip the manager's animations.
TEST_F(UIManagerTest, SelfAnimatedWindowsAreNeverZeroScaledAndHideAtOnce) {
    for (WindowType type : {WindowType::GameWinWindow, WindowType::EndWindow}) {
        manager->ShowWindow(type);
        CountingWindow* w = Window(type);
        ASSERT_NE(w, nullptr) << WindowTypeName(type);
        EXPECT_EQ(Scale(w), 1.f) << WindowTypeName(type);
        EXPECT_EQ(Alpha(w), 1.f) << WindowTypeName(type);
        manager->HideWindow(type);
        EXPECT_FALSE(w->gameObject().activeSelf()) << WindowTypeName(type);
    }
}

TEST_F(UIManagerTest, TheLoadWindowStaysInvisible) {
    manager->ShowWindow(WindowType::LoadWindow);
    CountingWindow* w = Window(WindowType::LoadWindow);
    ASSERT_NE(w, nullptr);
    // One second would be ample for the tips window's animation, yet scale and alpha stay 0. The
    // window still counts as shown: it is active and OnShow ran once.
    Step(1.f);
    EXPECT_TRUE(w->gameObject().activeSelf());
    EXPECT_EQ(Scale(w), 0.f);
    EXPECT_EQ(Alpha(w), 0.f);
    EXPECT_EQ(w->shows, 1);
}

TEST_F(UIManagerTest, AMissingLayoutCreatesNothing) {
    // The window class is registered, but no layout was written for this type, so building fails
    // and nothing is kept.
    manager->ShowWindow(WindowType::PetWindow);
    EXPECT_EQ(manager->GetWindow(WindowType::PetWindow), nullptr);
}

// The window framework knows the game windows by name but leaves them to UIManager: a second
// copy opened there would fight the kept one over its controls.
TEST_F(UIManagerTest, TheWindowFrameworkDoesNotOpenAKeptWindow) {
    RegisterFrameworkComponents();
    auto* windows = vumo::uiframework::GameUIManager::GetInstance();
    ASSERT_NE(windows, nullptr);
    // The type is registered, yet the other framework refuses to open it and counts no open
    // window. The show through the manager below still works and puts the window under the
    // manager's own object.
    EXPECT_EQ(windows->OpenUI("TipsWindow"), nullptr);
    EXPECT_EQ(windows->OpenWindowCount(), 0);
    manager->ShowWindow(WindowType::TipsWindow);
    ASSERT_NE(Window(WindowType::TipsWindow), nullptr);
    EXPECT_EQ(Window(WindowType::TipsWindow)->gameObject().parent(), &manager->gameObject());
}

}  // namespace
