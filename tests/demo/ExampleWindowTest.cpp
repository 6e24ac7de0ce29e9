// The framework's demo: opened on the first frame, animated in, reacting to its event, and
// closed from its button with the close animation.
#include "demo/DemoComponents.h"
#include "demo/ExampleUICtrl.h"
#include "demo/ExampleWindow.h"
#include "demo/UIFrameworkDemoStart.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTestEngine.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/MaskScreenManager.h"
#include "framework/ui/ResourcesMgr.h"

using namespace vumo::uiframework;

namespace {

// The demo's components are registered on top of the framework's set-up, so the base SetUp has to
// run first.
class ExampleWindowTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        fwtest::FrameworkTest::SetUp();
        RegisterDemoComponents();
    }
};

TEST_F(ExampleWindowTest, TheDemoLayoutIsValid) {
    std::vector<std::string> errors;
    EXPECT_TRUE(engine::Layout::Validate("UI/ExampleWindow", errors));
    for (auto& e : errors) ADD_FAILURE() << e;
}

TEST_F(ExampleWindowTest, OpensAnimatesReactsAndCloses) {
    engine::GameObject::Create("Demo")->AddComponent<UIFrameworkDemoStart>();
    Step();
    GameUIManager* manager = GameUIManager::GetInstance();
    ExampleWindow* window = manager->GetUI<ExampleWindow>();
    ASSERT_NE(window, nullptr);
    ExampleUICtrl* ctrl = window->ctrl();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->txtLv->text, "20");
    // The mask is the first child, so it is drawn behind the panel and gets only the taps that
    // miss it.
    EXPECT_EQ(window->PanelRoot()->GetChild(0)->name(), MaskScreenManager::kMaskName);
    engine::RectTransform& panel = window->AnimRoot()->transform();
    // The panel opens from a small scale. After 0.3 s the animation must have ended at exactly 1.
    EXPECT_LT(panel.localScale.x, 0.5f);
    Advance(0.3f);
    EXPECT_FLOAT_EQ(panel.localScale.x, 1);

    {
        // The inner block ends this capture before the window closes. The one at the end of the
        // test starts empty, so it sees only what the second broadcast logs.
        LogCapture log;
        ExampleWindow::ExampleFEvent.BroadCastEvent();
        EXPECT_TRUE(log.Contains("ExampleEvent"));
    }

    // A handle turns false when its object is destroyed, so it can be tested after the close,
    // where a plain pointer would dangle.
    engine::Handle<engine::GameObject> root(window->PanelRoot());
    ASSERT_TRUE(ui.Tap(ctrl->btnClose->gameObject().Path()));
    Step(2);
    // The manager gives the window up before its objects go: they live on until the animation has
    // played.
    EXPECT_EQ(manager->GetUI<ExampleWindow>(), nullptr);
    EXPECT_TRUE(root);  // the close animation plays
    Advance(0.3f);
    EXPECT_FALSE(root);

    LogCapture log;
    // The event outlives the window. Closing must have removed the window's listener, or this
    // broadcast would still log.
    ExampleWindow::ExampleFEvent.BroadCastEvent();
    EXPECT_FALSE(log.Contains("ExampleEvent"));
}

TEST_F(ExampleWindowTest, TappingTheMaskClosesIt) {
    // This test opens the window through the manager without the demo's start component, so it
    // sets the load path itself.
    ResourcesMgr::GetInstance()->SetLoadExtraPath("UI/");
    GameUIManager* manager = GameUIManager::GetInstance();
    ExampleWindow* window = manager->OpenUI<ExampleWindow>();
    ASSERT_NE(window, nullptr);
    Advance(0.3f);
    // The mask's centre lies under the panel; tap its top-left area instead.
    engine::GameObject* mask = window->PanelRoot()->GetChild(0);
    engine::Vec2 corners[4];
    mask->transform().GetWorldCorners(corners);
    // Corner 1 is the top left one. Going 20 right and 20 down gives a point just inside the mask,
    // and the hit test confirms that nothing lies over it there.
    engine::Vec2 at = corners[1] + engine::Vec2{20, -20};
    EXPECT_EQ(ui.HitTest(at), mask);
    // Press and release are at the same point but in separate frames, so the UI handles each by
    // itself and sees a tap.
    ui.InjectPointer({engine::PointerEvent::Type::Down, at, 0});
    Step();
    ui.InjectPointer({engine::PointerEvent::Type::Up, at, 0});
    Step();
    EXPECT_EQ(manager->GetUI<ExampleWindow>(), nullptr);
}

}  // namespace
