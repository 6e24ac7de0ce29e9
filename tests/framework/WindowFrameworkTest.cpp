// The window framework driven headless: opening order and counter, the load order of a
// window's overrides, closing with and without animation, close actions, layers, masks and
// opening by name, records and the controller a window's layout must carry.
#include <memory>
#include <string>
#include <vector>

#include "FrameworkTestEngine.h"
#include "engine/core/Format.h"
#include "engine/core/Ref.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/MaskScreenManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "framework/ui/Window.h"

using namespace vumo::uiframework;

namespace {

// Filled by OrderWindow's overrides. The fixture's constructor empties it, and a test that wants
// the calls of a single step clears it again just before that step.
std::vector<std::string> gCalls;

// The record a window may be opened with. Both fields have defaults, so a caller can name one of
// them, as in {.value = 7}, and leave the other at its default.
struct TestParams {
    int value = 0;
    std::string label{};
};

// Records the order in which the framework reaches its overrides.
class OrderWindow : public Window<OrderWindow, UICtrlBase, TestParams> {
public:
    // Logs before handing over to the base, so this entry stands ahead of whatever the base's load
    // sets off.
    void StartLoad(const std::string& name, Param param) override {
        gCalls.push_back("StartLoad " + name);
        WindowBase::StartLoad(name, std::move(param));
    }
    // Logs after the base has run. If the base refreshed the data itself, RefreshData would land
    // ahead of OnLoadSuccess and the load test's expected list would no longer match.
    void OnLoadSuccess() override {
        WindowBase::OnLoadSuccess();
        gCalls.push_back("OnLoadSuccess");
    }
    void RefreshData() override { gCalls.push_back("RefreshData"); }
    // The entry's text carries the registry's state at this moment. The load test expects the
    // plain "OnCreated", which pins down that a window cannot yet find itself through GetUI from
    // inside this override.
    void OnCreated() override {
        bool registered = GameUIManager::GetInstance()->GetUI<OrderWindow>() != nullptr;
        gCalls.push_back(registered ? "OnCreated registered" : "OnCreated");
    }
    // Logs first, so a Dispose reached from within the base's close would still come after this
    // entry.
    void OnClose() override {
        gCalls.push_back("OnClose");
        WindowBase::OnClose();
    }
    // The log is a global and not a member, so the entry outlives the window, which is already
    // gone when CloseUI returns.
    void Dispose() override {
        gCalls.push_back("Dispose");
        WindowBase::Dispose();
    }
};

// These windows add nothing to WindowBase and differ in type alone. The type picks the layout
// through the class name, and the priority, animation and mask settings come from the layout text
// the fixture writes.
class AWindow : public WindowBase {};
class BWindow : public WindowBase {};
class CWindow : public WindowBase {};
class ScaleWindow : public WindowBase {};
class MaskWindow : public WindowBase {};
// The fixture writes no layout under this name, so opening it has to fail.
class MissingWindow : public WindowBase {};
// Closing it closes B too, changing the registry while CloseAllUI runs.
class ChainWindow : public WindowBase {
public:
    // B may be gone by the time this runs; CloseUI then just returns false, so the result is not
    // looked at.
    void OnClose() override {
        WindowBase::OnClose();
        GameUIManager::GetInstance()->CloseUI<BWindow>();
    }
};
// A window that asks for another layout name.
class NamedWindow : public WindowBase {
public:
    // The name passed here stands in for the class name both as UIName and as the layout to load.
    // Opening this window therefore reads UI/AWindow.layout; there is no NamedWindow layout to
    // fall back on.
    NamedWindow() : WindowBase("AWindow", nullptr) {}
};

// A window with typed controls: its controller names each control once.
struct FormCtrl : UICtrlBase {
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Text> title;
    // The base goes first so that its own fields, such as WindowPriority, are still visited. The
    // strings are the keys FormLayout writes and the names that show up in errors, as in
    // "FormCtrl.okBtn", so renaming one means changing the layout text and the expected messages
    // with it.
    void Reflect(engine::FieldVisitor& v) override {
        UICtrlBase::Reflect(v);
        v.Field("okBtn", okBtn);
        v.Field("title", title);
    }
};
class FormWindow : public Window<FormWindow, FormCtrl, TestParams> {
public:
    // A window can be opened without a record, so params() is checked before the label is read;
    // the title then keeps the text its layout gave it.
    void OnLoadSuccess() override {
        WindowBase::OnLoadSuccess();
        if (params()) ctrl()->title->text = params()->label;
    }
};

// Doubled braces are literal JSON braces, while {0} and {1} are filled in. The references are
// written for "FormCtrl" alone: ("FormCtrl", "Panel/Ok") puts okBtn and title beside the
// component's name, whereas ("UICtrlBase", "") leaves a bare component and ignores okPath. Paths
// start below the root, hence "Panel/Ok" and not "FormWindow/Panel/Ok".
std::string FormLayout(const std::string& ctrl, const std::string& okPath) {
    return engine::Format(
        R"({{"name": "FormWindow", "components": [{{"component": "{0}"{1}}}],
  "children": [{{"name": "Panel", "children": [
    {{"name": "Ok", "components": [{{"component": "Image"}}, {{"component": "Button"}}]}},
    {{"name": "Title", "components": [{{"component": "Text"}}]}}]}}]}})",
        ctrl,
        ctrl == "FormCtrl" ? engine::Format(R"(, "okBtn": "{0}", "title": "Panel/Title")", okPath)
                           : "");
}

// ctrlExtra is pasted straight behind the priority number, so text passed in must begin with a
// comma. With ("AWindow", 15) the controller ends in "WindowPriority": 15; with the mask text it
// goes on with m_UseMask and m_MaskAlpha. The root stretches over its parent, and its one child,
// Content, is what AnimRoot is expected to return.
std::string WindowLayout(const std::string& name, int priority, const std::string& ctrlExtra = "") {
    return engine::Format(
        R"({{"name": "{0}", "rect": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
  "components": [{{"component": "Canvas"}}, {{"component": "UICtrlBase", "WindowPriority": {1}{2}}}],
  "children": [{{"name": "Content", "rect": {{"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [300, 200]}},
    "components": [{{"component": "Image"}}]}}]}})",
        name, priority, ctrlExtra);
}

// A target for close actions given as an object and a method. The log is borrowed, not owned, so
// it has to outlive each Run, as does the Recorder itself while it is registered.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void Run() { log->push_back(name); }
};

class WindowFrameworkTest : public fwtest::FrameworkTest {
protected:
    GameUIManager* manager = nullptr;

    // GoogleTest builds a new fixture for each test, so the layouts and the call log start afresh.
    // Priorities 15, 20 and 40 are distinct, which lets the layer test tell by the count alone
    // which windows stand above another.
    WindowFrameworkTest() {
        gCalls.clear();
        overlay.Write("UI/OrderWindow.layout", WindowLayout("OrderWindow", 0));
        overlay.Write("UI/AWindow.layout", WindowLayout("AWindow", 15));
        overlay.Write("UI/BWindow.layout", WindowLayout("BWindow", 20));
        overlay.Write("UI/CWindow.layout", WindowLayout("CWindow", 40));
        overlay.Write("UI/ChainWindow.layout", WindowLayout("ChainWindow", 10));
        // The two durations differ so that the animation test can tell them apart: 0.1 + 0.2
        // seconds runs past the 0.25 second opening, while 0.45 seconds stops just short of the
        // 0.5 second close.
        overlay.Write("UI/ScaleWindow.layout",
                      WindowLayout("ScaleWindow", 10,
                                   R"(, "WindowOpenAnim": "Scale", "OpenAnimTime": 0.25,
                                      "WindowCloseAnim": "Scale", "CloseAnimTime": 0.5)"));
        overlay.Write("UI/MaskWindow.layout",
                      WindowLayout("MaskWindow", 10, R"(, "m_UseMask": true, "m_MaskAlpha": 0.5)"));
        // This prefix goes in front of a window's name when its layout is looked up, so AWindow is
        // read from "UI/AWindow". Messages about a layout quote the prefixed name.
        ResourcesMgr::GetInstance()->SetLoadExtraPath("UI/");
        manager = GameUIManager::GetInstance();
    }
};

TEST_F(WindowFrameworkTest, ManagerLivesUnderThePersistentFrameworkObject) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().Path(), "UIFramework/GameUIManager");
    EXPECT_EQ(engine::GameObject::Find("UIFramework/GameUIManager/UIRoot"), manager->uiRoot());
    ASSERT_NE(manager->poolRoot(), nullptr);
    EXPECT_FALSE(manager->poolRoot()->GetComponent<engine::Canvas>()->enabled());
    EXPECT_EQ(GameUIManager::GetInstance(), manager);
    // A second manager removes itself.
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->AddComponent<GameUIManager>();
    // The surplus manager and its object are checked for after a step, which gives the removal
    // time to take effect.
    Step();
    EXPECT_EQ(engine::GameObject::Find("Other"), nullptr);
    EXPECT_EQ(GameUIManager::GetInstance(), manager);
}

TEST_F(WindowFrameworkTest, ReopeningKeepsTheWindowAndItsOrderWhileTheCounterMovesOn) {
    AWindow* a = manager->OpenUI<AWindow>();
    BWindow* b = manager->OpenUI<BWindow>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Asking again returns the same window but still uses up a number: A took 1, B took 2 and this
    // call takes 3. A keeps its order of 1, so the counter can run ahead of the highest order held
    // by an open window.
    EXPECT_EQ(manager->OpenUI<AWindow>(), a);
    EXPECT_EQ(a->OpenOrder(), 1);
    EXPECT_EQ(b->OpenOrder(), 2);
    EXPECT_EQ(manager->UIOpenOrder(), 3);
    auto* canvas = a->CtrlBase()->ctrlCanvas.Get();
    // The canvas gets its order within the layer from the opening order, and its layer from the
    // priority in the layout, here 1 and 15.
    EXPECT_EQ(canvas->sortingOrder, 1);
    EXPECT_EQ(canvas->sortingLayer, 15);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(a->SortingLayer(), 15);
    // A disabled canvas comes back on when the window is asked for again.
    canvas->SetEnabled(false);
    manager->OpenUI<AWindow>();
    EXPECT_TRUE(canvas->enabled());
}

TEST_F(WindowFrameworkTest, LoadRunsTheOverridesInOrderAndParentsTheLayout) {
    OrderWindow* w = manager->OpenUI<OrderWindow>({.value = 7});
    ASSERT_NE(w, nullptr);
    // The list is compared without a Step in between, so the whole load, from StartLoad to
    // OnCreated, has to finish inside OpenUI.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"StartLoad OrderWindow", "OnLoadSuccess",
                                                "RefreshData", "OnCreated"}));
    ASSERT_NE(w->params(), nullptr);
    EXPECT_EQ(w->params()->value, 7);
    EXPECT_EQ(w->params()->label, "");  // left out: the default
    EXPECT_EQ(w->UIName(), "OrderWindow");
    EXPECT_EQ(w->PanelRoot()->Path(), "UIFramework/GameUIManager/OrderWindow");
    EXPECT_EQ(w->AnimRoot()->name(), "Content");
    // The window is in the registry once OpenUI returns, although it was not yet there when
    // OnCreated ran.
    EXPECT_EQ(manager->GetUI<OrderWindow>(), w);

    gCalls.clear();
    // A refresh reaches the open window's RefreshData and nothing else; the layout is not loaded a
    // second time.
    manager->RefreshAllData();
    EXPECT_EQ(gCalls, std::vector<std::string>{"RefreshData"});
}

TEST_F(WindowFrameworkTest, AGivenNameReplacesTheClassNameAsLayout) {
    NamedWindow* w = manager->OpenUI<NamedWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->UIName(), "AWindow");
    EXPECT_EQ(w->PanelRoot()->name(), "AWindow");
}

TEST_F(WindowFrameworkTest, ClosingWithoutAnimationDestroysTheLayout) {
    // Closing something that is not open is an ordinary false, both for a window class never
    // opened and for the base class itself.
    EXPECT_FALSE(manager->CloseUI<OrderWindow>());
    EXPECT_FALSE(manager->CloseUI<WindowBase>());
    OrderWindow* w = manager->OpenUI<OrderWindow>();
    // Handles turn empty when their object is destroyed, which a raw pointer could not show. They
    // are taken before the close because w must not be touched after it.
    engine::Handle<OrderWindow> handle(w);
    engine::Handle<engine::GameObject> panel(w->PanelRoot());
    gCalls.clear();
    EXPECT_TRUE(manager->CloseUI<OrderWindow>());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"OnClose", "Dispose"}));
    // The window object dies within CloseUI, while its layout's root is checked after the next
    // step. Code that runs in between must not reach the panel through the window.
    EXPECT_FALSE(handle);
    EXPECT_EQ(manager->GetUI<OrderWindow>(), nullptr);
    Step();
    EXPECT_FALSE(panel);
    EXPECT_FALSE(manager->CloseUI<OrderWindow>());
}

TEST_F(WindowFrameworkTest, ScaleAnimationsOpenAndCloseWhileTheRegistryForgetsAtOnce) {
    ScaleWindow* w = manager->OpenUI<ScaleWindow>();
    ASSERT_NE(w, nullptr);
    engine::RectTransform& anim = w->AnimRoot()->transform();
    EXPECT_FLOAT_EQ(anim.localScale.x, 0);
    // 0.1 seconds is 40 percent of the 0.25 second opening, so the scale must be well off zero.
    // The next advance brings the total to 0.3 seconds, past the end, where the scale has to rest
    // at exactly 1.
    Advance(0.1f);
    EXPECT_GT(anim.localScale.x, 0.3f);
    Advance(0.2f);
    EXPECT_FLOAT_EQ(anim.localScale.x, 1);

    // Once the window is closed the registry no longer returns it, so this handle is the test's
    // way to follow the old layout while it shrinks.
    engine::Handle<engine::GameObject> panel(w->PanelRoot());
    EXPECT_TRUE(manager->CloseUI<ScaleWindow>());
    EXPECT_EQ(manager->GetUI<ScaleWindow>(), nullptr);
    Advance(0.45f);
    ASSERT_TRUE(panel);  // still animating
    // The scale is read through the panel's first child, Content, and not through w, which is no
    // longer used once the close has begun.
    EXPECT_LT(panel->GetChild(0)->transform().localScale.x, 0.5f);
    // Opening the class again during the closing animation builds a second layout beside the
    // shrinking one; the old one is not taken back into use.
    ScaleWindow* again = manager->OpenUI<ScaleWindow>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->PanelRoot(), panel.Get());
    // The closing has now run 0.45 + 0.1 = 0.55 seconds, past its 0.5, so the old layout is gone.
    // Its end must not take the new window out of the registry, although both are of the same
    // class.
    Advance(0.1f);
    EXPECT_FALSE(panel);
    EXPECT_EQ(manager->GetUI<ScaleWindow>(), again);
}

TEST_F(WindowFrameworkTest, CloseActionsRunNewestFirstAfterEveryCloseUntilRemoved) {
    std::vector<std::string> log;
    Recorder first{&log, "first"}, second{&log, "second"};
    manager->AddCloseAction(&first, &Recorder::Run);
    manager->AddCloseAction(&first, &Recorder::Run);  // equal: not added again
    manager->AddCloseAction(&second, &Recorder::Run);
    // An action that removes itself, reading the list afresh on the next step.
    std::shared_ptr<GameUIManager::CloseAction> self =
        std::make_shared<GameUIManager::CloseAction>([&log, this, &self] {
            // The lambda holds self by reference because the pointer is still being initialised
            // when the lambda is built. By the time the action runs, it points at the very action
            // to remove.
            log.push_back("self");
            manager->RemoveCloseAction(*self);
        });
    // Added last and so run first. It drops out of the list while the list is being run, and the
    // two older actions must still get their turn.
    manager->AddCloseAction(*self);

    manager->OpenUI<AWindow>();
    manager->CloseUI<AWindow>();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "second", "first"}));

    log.clear();
    manager->OpenUI<AWindow>();
    manager->CloseUI<AWindow>();
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));

    log.clear();
    // Removal goes by the same equality as adding: the same object and the same method name the
    // action, with no token to keep.
    manager->RemoveCloseAction(&second, &Recorder::Run);
    manager->OpenUI<AWindow>();
    manager->CloseAllUI();  // close actions belong to CloseUI only
    EXPECT_TRUE(log.empty());
    // Runs the list directly, without a close. The single "first" shows that the action was still
    // registered while CloseAllUI left the log empty, and that adding it twice had kept one entry.
    manager->InvokeCloseAction();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST_F(WindowFrameworkTest, LayerCountSeesOnlyHigherPriorities) {
    // With no window open the count is 0, and A need not be open itself to be asked about.
    EXPECT_EQ(manager->GetLayerThanTNum<AWindow>(), 0);
    manager->OpenUI<AWindow>();  // 15
    // A window does not count itself, as only priorities strictly above its own matter.
    EXPECT_EQ(manager->GetLayerThanTNum<AWindow>(), 0);
    manager->OpenUI<BWindow>();  // 20
    manager->OpenUI<CWindow>();  // 40
    // Above A's 15 stand 20 and 40, above B's 20 only 40, and above C's 40 nothing.
    EXPECT_EQ(manager->GetLayerThanTNum<AWindow>(), 2);
    EXPECT_EQ(manager->GetLayerThanTNum<BWindow>(), 1);
    EXPECT_EQ(manager->GetLayerThanTNum<CWindow>(), 0);
    EXPECT_EQ(manager->GetLayerThanTNum("AWindow"), 2);
    manager->CloseUI<CWindow>();
    EXPECT_EQ(manager->GetLayerThanTNum<AWindow>(), 1);
}

TEST_F(WindowFrameworkTest, CloseAllClosesEveryWindowWhileTheRegistryChanges) {
    // Closing ChainWindow takes B along, so the set of open windows shrinks by more than the one
    // being closed. A CloseAllUI that walked the live registry could step onto a window already
    // gone.
    manager->OpenUI<ChainWindow>();
    manager->OpenUI<BWindow>();
    manager->OpenUI<CWindow>();
    ASSERT_EQ(manager->OpenWindowCount(), 3);
    manager->CloseAllUI();
    EXPECT_EQ(manager->OpenWindowCount(), 0);
    // The layouts leave the manager's object by the next step, so its children are counted after
    // it.
    Step();
    EXPECT_EQ(manager->gameObject().childCount(), 2);  // UIRoot and UIPoolRoot remain
}

TEST_F(WindowFrameworkTest, MaskIsTheFirstChildAndForwardsTaps) {
    MaskWindow* w = manager->OpenUI<MaskWindow>();
    ASSERT_NE(w, nullptr);
    engine::GameObject* mask = w->PanelRoot()->GetChild(0);
    EXPECT_EQ(mask->name(), MaskScreenManager::kMaskName);
    // The mask now stands first among the children, yet the animated part is still Content, so an
    // opening animation would not scale the mask with it.
    EXPECT_EQ(w->AnimRoot()->name(), "Content");
    auto* image = mask->GetComponent<engine::Image>();
    EXPECT_EQ(image->color, engine::Color::Black().WithAlpha(0.5f));
    int taps = 0;
    w->AddMaskClickAction([&] { ++taps; });
    Step();
    ASSERT_TRUE(ui.Tap(mask));
    // The count is read two steps after the tap, so a tap that fired again on a later step would
    // show up as 2.
    Step(2);
    EXPECT_EQ(taps, 1);
    // Without a mask setting there is none.
    AWindow* a = manager->OpenUI<AWindow>();
    EXPECT_EQ(a->PanelRoot()->GetChild(0)->name(), "Content");
}

TEST_F(WindowFrameworkTest, WindowsOpenByRegisteredName) {
    // Opening by name needs this registration, since a string alone cannot tell which class to
    // build. The templated calls in the other tests do without it.
    GameUIManager::RegisterWindowType<CWindow>();
    EXPECT_TRUE(GameUIManager::IsWindowTypeRegistered("CWindow"));
    WindowBase* w = manager->OpenUI("CWindow");
    ASSERT_NE(w, nullptr);
    // Lookups by type and by name share one registry, so a window opened one way is found and
    // closed the other way.
    EXPECT_EQ(manager->GetUI<CWindow>(), w);
    EXPECT_EQ(manager->GetUI("CWindow"), w);
    EXPECT_TRUE(manager->CloseUI("CWindow"));
    EXPECT_EQ(manager->GetUI("CWindow"), nullptr);
    // Capturing starts here, after the successful open, so the log holds messages from the unknown
    // name onwards.
    LogCapture log;
    EXPECT_EQ(manager->OpenUI("NoSuchWindow"), nullptr);
    EXPECT_TRUE(log.Contains("NoSuchWindow"));
    EXPECT_FALSE(manager->CloseUI("NoSuchWindow"));
}

TEST_F(WindowFrameworkTest, AMissingLayoutIsLoggedAndOpensNothing) {
    LogCapture log;
    EXPECT_EQ(manager->OpenUI<MissingWindow>(), nullptr);
    EXPECT_TRUE(log.Contains("UI/MissingWindow"));
    EXPECT_EQ(manager->GetUI<MissingWindow>(), nullptr);
    EXPECT_EQ(manager->OpenWindowCount(), 0);
}

TEST_F(WindowFrameworkTest, OneRegistrationMakesTheWindowAndItsControllerKnown) {
    RegisterWindow<FormWindow>();
    EXPECT_TRUE(engine::ComponentFactory::Has("FormCtrl"));
    EXPECT_TRUE(GameUIManager::IsWindowTypeRegistered("FormWindow"));
    // The list of registered windows is reached without a manager and may hold entries from other
    // tests in the same process. The test therefore searches for its own entry and assumes neither
    // a size nor a position.
    bool listed = false;
    for (const auto& w : GameUIManager::RegisteredWindows())
        if (w.name == "FormWindow") {
            listed = true;
            EXPECT_EQ(w.layout, "FormWindow");
            EXPECT_EQ(w.ctrl, "FormCtrl");
        }
    EXPECT_TRUE(listed);

    overlay.Write("UI/FormWindow.layout", FormLayout("FormCtrl", "Panel/Ok"));
    // Drops layouts parsed earlier, so the text just written is the one OpenUI reads. A test that
    // rewrites a layout without this could be handed the previous content.
    engine::Layout::ClearCache();
    FormWindow* w = manager->OpenUI<FormWindow>({.label = "你好"});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ctrl()->title->text, "你好");
    EXPECT_EQ(w->ctrl()->okBtn->gameObject().name(), "Ok");
}

TEST_F(WindowFrameworkTest, AMisspeltControlPathFailsValidationNamingThePathAndDoesNotOpen) {
    RegisterWindow<FormWindow>();
    std::vector<std::string> errors;
    // The same list goes into both checks, so it has to be empty here for the later count of one
    // to mean one new error.
    EXPECT_TRUE(engine::Layout::ValidateText(FormLayout("FormCtrl", "Panel/Ok"), errors));
    EXPECT_TRUE(errors.empty());
    // Object names are matched by case: the layout has "Ok", so "Panel/OK" leads nowhere, while
    // the title's path still resolves and adds no error.
    EXPECT_FALSE(engine::Layout::ValidateText(FormLayout("FormCtrl", "Panel/OK"), errors, "Form"));
    // Asserted rather than expected, because the next check reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("FormCtrl.okBtn: reference to a missing object: Panel/OK"),
              std::string::npos)
        << errors[0];

    // Opened anyway, the window stays shut rather than show a dead button.
    overlay.Write("UI/FormWindow.layout", FormLayout("FormCtrl", "Panel/OK"));
    engine::Layout::ClearCache();
    LogCapture log;
    EXPECT_EQ(manager->OpenUI<FormWindow>(), nullptr);
    EXPECT_TRUE(log.Contains("FormCtrl misses its controls okBtn"));
    EXPECT_EQ(manager->OpenWindowCount(), 0);
}

TEST_F(WindowFrameworkTest, ALayoutWithoutTheWindowsControllerDoesNotOpen) {
    RegisterWindow<FormWindow>();
    // A controller is present on the root, but it is the plain base and not the FormCtrl the
    // window declares, and that is not enough.
    overlay.Write("UI/FormWindow.layout", FormLayout("UICtrlBase", ""));
    engine::Layout::ClearCache();
    LogCapture log;
    EXPECT_EQ(manager->OpenUI<FormWindow>(), nullptr);
    EXPECT_TRUE(log.Contains("UI/FormWindow has no FormCtrl on its root"));
    EXPECT_EQ(manager->GetUI<FormWindow>(), nullptr);
    // Counted without a Step, so the refused layout must already be out of the manager's children
    // when OpenUI returns.
    EXPECT_EQ(manager->gameObject().childCount(), 2);  // UIRoot and UIPoolRoot only
    // Nor does a window whose layout root has no controller at all.
    overlay.Write("UI/AWindow.layout", R"({"name": "AWindow", "children": [{"name": "Content"}]})");
    engine::Layout::ClearCache();
    // AWindow names no controller type of its own and so asks for the base, UICtrlBase; a root
    // without any components fails even that.
    EXPECT_EQ(manager->OpenUI<AWindow>(), nullptr);
    EXPECT_TRUE(log.Contains("has no UICtrlBase on its root"));
}

TEST_F(WindowFrameworkTest, OpeningByNameTakesOnlyTheRecordTheWindowDeclares) {
    RegisterWindow<OrderWindow>();
    GameUIManager::RegisterWindowType<AWindow>();
    LogCapture log;
    // The record's type has to match the declared one; the text "7" is not converted into a
    // TestParams.
    EXPECT_EQ(manager->OpenUI("OrderWindow", std::string("7")), nullptr);
    EXPECT_TRUE(log.Contains("OrderWindow takes "));
    // The match stops at "std::" because the full name of std::string differs between standard
    // libraries.
    EXPECT_TRUE(log.Contains("TestParams, not std::"));
    EXPECT_EQ(manager->OpenUI("AWindow", TestParams{.value = 1}), nullptr);
    EXPECT_TRUE(log.Contains("AWindow takes no record, not "));
    EXPECT_EQ(manager->OpenWindowCount(), 0);
    EXPECT_EQ(manager->UIOpenOrder(), 0);  // refused opens leave the counter alone

    // Opening by name returns the base type, so the cast is needed to reach the typed record, and
    // it also proves that the right class was built.
    auto* w = dynamic_cast<OrderWindow*>(manager->OpenUI("OrderWindow", TestParams{.value = 3}));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->params()->value, 3);
    // The refusal above concerned the record, not the window: the same name opens when nothing is
    // passed.
    ASSERT_NE(manager->OpenUI("AWindow"), nullptr);
}

TEST_F(WindowFrameworkTest, ManagerDestructionForgetsTheOpenWindows) {
    manager->OpenUI<AWindow>();
    GameUIManager::DestroyInstance();
    Step();
    // Peek looks without creating. GetInstance makes a new manager when there is none, so asking
    // it first would hide whether the old one was gone.
    EXPECT_EQ(GameUIManager::Peek(), nullptr);
    GameUIManager* fresh = GameUIManager::GetInstance();
    EXPECT_EQ(fresh->GetUI<AWindow>(), nullptr);
    EXPECT_EQ(fresh->OpenWindowCount(), 0);
}

}  // namespace

namespace {

// Each path starts with an empty error list, and each error is added as a failure of its own, so
// one run shows everything wrong in all three layouts.
TEST_F(WindowFrameworkTest, TheFrameworksLayoutsAreValid) {
    for (const char* path : {"UIRoot", "UIAutoMask", "Prefabs/MessageHandler"}) {
        std::vector<std::string> errors;
        EXPECT_TRUE(engine::Layout::Validate(path, errors)) << path;
        for (auto& e : errors) ADD_FAILURE() << e;
    }
}

}  // namespace
