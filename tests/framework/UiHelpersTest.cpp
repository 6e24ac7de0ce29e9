// The control helpers: the same calls over typed references, handles, raw pointers and objects,
// and nothing happens for a control that is unset or gone.
#include "framework/ui/UiHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/layout/Layout.h"
#include "engine/ui/UIService.h"

namespace ui = vumo::uiframework;
using engine::GameObject;

namespace {

// Holds one required and two optional references. Reflect ties each to a field name, which is how
// the layout text in the tests fills them in.
struct HelperPanel : engine::Component {
    engine::Ref<engine::Button> ok;
    engine::OptionalRef<engine::Text> caption;
    engine::OptionalRef<engine::GameObject> badge;
    void Reflect(engine::FieldVisitor& v) override {
        v.Field("ok", ok);
        v.Field("caption", caption);
        v.Field("badge", badge);
    }
};

struct UiHelpersTest : ::testing::Test {
    engine::Engine engine{{.manualClock = true}};
    // The layout text names components by string, so these names must be registered before Build
    // is called.
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::ComponentFactory::Register<HelperPanel>("HelperPanel");
    }
    // The fields text is placed after a comma inside the component's braces, so it must be a
    // non-empty list of JSON members with no trailing comma. The result is null if the layout
    // gives no root object, and the tests check for that.
    HelperPanel* Build(const std::string& fields) {
        GameObject* root = engine::Layout::InstantiateText(
            R"({ "name": "Panel", "components": [ { "component": "HelperPanel", )" + fields +
            R"( } ], "children": [
              { "name": "Ok", "components": [ { "component": "Image" }, { "component": "Button" },
                                              { "component": "Text" } ] },
              { "name": "Badge" } ] })");
        return root ? root->GetComponent<HelperPanel>() : nullptr;
    }
};

TEST_F(UiHelpersTest, TypedReferencesReachTheirControls) {
    // "ok" and "caption" name the same object, which carries both a Button and a Text; each
    // reference picks the component of its own type.
    HelperPanel* p = Build(R"("ok": "Ok", "caption": "Ok", "badge": "Badge")");
    ASSERT_NE(p, nullptr);
    int clicks = 0;
    ui::OnClick(p->ok, [&] { ++clicks; });
    ui::SetText(p->caption, "提现");
    ui::SetActive(p->badge, false);
    ui::SetInteractable(p->ok, false);
    p->ok->Press();  // ignored while not interactable
    ui::SetInteractable(p->ok, true);
    p->ok->Press();
    // Two presses but one click: the handler was attached before the button was disabled, and the
    // press in between did not count.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(p->caption->text, "提现");
    EXPECT_FALSE(p->badge->activeSelf());
    // A component's reference shows and hides the component's object.
    ui::SetActive(p->ok, false);
    EXPECT_FALSE(p->ok->gameObject().activeSelf());
}

// One label object carries both a Text and a Button, so each call can start from a different kind
// of argument and still end at the same control.
TEST_F(UiHelpersTest, HandlesPointersAndObjectsWorkAlike) {
    GameObject* go = GameObject::Create("Label");
    auto* text = go->AddComponent<engine::Text>();
    auto* button = go->AddComponent<engine::Button>();
    engine::Handle<engine::Text> handle(text);
    ui::SetText(handle, "a");
    EXPECT_EQ(text->text, "a");
    ui::SetText(text, "b");
    EXPECT_EQ(text->text, "b");
    ui::SetText(go, "c");  // the object's Text
    EXPECT_EQ(text->text, "c");
    ui::SetText(button, "d");  // the Text beside the button
    EXPECT_EQ(text->text, "d");
    ui::SetInteractable(go, false);
    EXPECT_FALSE(button->interactable);
    // A handle to a component switches off the object that the component sits on.
    ui::SetActive(engine::Handle<engine::Button>(button), false);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(UiHelpersTest, UnsetOrDestroyedControlsAreSkipped) {
    HelperPanel* p = Build(R"("ok": "Ok")");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->caption);
    EXPECT_NO_FATAL_FAILURE(ui::SetText(p->caption, "x"));
    EXPECT_NO_FATAL_FAILURE(ui::SetActive(p->badge, false));

    GameObject* plain = GameObject::Create("Plain");  // no Text, no Button
    // These calls have no expectation of their own; the test passes if each returns without
    // touching a control that is not there.
    ui::SetText(plain, "x");
    ui::OnClick(plain, [] {});
    ui::SetInteractable(plain, false);
    engine::Text* none = nullptr;
    ui::SetText(none, "x");
    ui::SetActive(static_cast<GameObject*>(nullptr), true);

    // Taken while the button still exists, so the calls below meet a handle whose target has been
    // destroyed rather than one that was empty from the start.
    engine::Handle<engine::Button> gone(p->ok.Get());
    // Destroys at once, so no step is needed before the reference reads as unset.
    engine::DestroyImmediate(&p->ok->gameObject());
    EXPECT_FALSE(p->ok);
    ui::SetInteractable(gone, false);
    ui::SetActive(p->ok, true);
    ui::OnClick(p->ok, [] {});
}

TEST_F(UiHelpersTest, MemberClicksStopWithTheirOwner) {
    HelperPanel* p = Build(R"("ok": "Ok")");
    ASSERT_NE(p, nullptr);
    struct Counter : engine::Component {
        int clicks = 0;
        void Hit() { ++clicks; }
    };
    GameObject* owner = GameObject::Create("Owner");
    auto* counter = owner->AddComponent<Counter>();
    // Passing the component along with its member function ties the click handler to that
    // component's lifetime.
    ui::OnClick(p->ok, counter, &Counter::Hit);
    p->ok->Press();
    EXPECT_EQ(counter->clicks, 1);
    engine::DestroyImmediate(owner);
    // The button outlives the owner, so this press must not reach Hit on the destroyed counter.
    // The counter pointer is not to be read from here on.
    EXPECT_NO_FATAL_FAILURE(p->ok->Press());
}

}  // namespace
