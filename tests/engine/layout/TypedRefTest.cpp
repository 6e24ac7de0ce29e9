// Typed layout references: resolved to checked handles, reported by validation when a path is
// misspelt, names the wrong kind of object or is left out, and carried into clones.
#include <gtest/gtest.h>

#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"

using namespace engine;

namespace {

// Ref fields must be set for a layout to pass validation, while an OptionalRef may be left out. A
// RefList takes an array of paths.
struct PanelCtrl : Component {
    Ref<Button> okBtn;
    OptionalRef<Text> title;
    Ref<GameObject> body;
    RefList<Image> stars;
    bool boundAtAwake = false;
    void Reflect(FieldVisitor& v) override {
        v.Field("okBtn", okBtn);
        v.Field("title", title);
        v.Field("body", body);
        v.Field("stars", stars);
    }
    // Leaves out title on purpose: it may be unset, so it says nothing about whether resolving has
    // happened.
    void Awake() override { boundAtAwake = okBtn && body; }
};

struct TypedRefTest : ::testing::Test {
    Engine engine{{.manualClock = true}};
    void SetUp() override {
        // The fixture's layouts use Image, Button and Text, which must be registered by name just
        // like the test's own component.
        RegisterUiComponents();
        ComponentFactory::Register<PanelCtrl>("PanelCtrl");
    }
    // Shares its name with the engine's Layout class. A plain call inside the fixture reaches this
    // function, while Layout:: still finds the class, because lookup before a double colon ignores
    // functions. The fields are pasted in after a comma, so they must not be empty or end in a
    // comma themselves.
    static std::string Layout(const std::string& ctrlFields) {
        return R"({ "name": "Panel", "components": [ { "component": "PanelCtrl", )" + ctrlFields +
               R"( } ],
          "children": [
            { "name": "Body", "children": [
                { "name": "Ok", "components": [ { "component": "Image" }, { "component": "Button" } ] },
                { "name": "Star1", "components": [ { "component": "Image" } ] },
                { "name": "Star2", "components": [ { "component": "Image" } ] },
                { "name": "Caption", "components": [ { "component": "Text" } ] } ] } ] })";
    }
    static std::vector<std::string> Problems(const std::string& json) {
        std::vector<std::string> errors;
        // The last argument names the source and comes back as the "Fixture: " prefix of a
        // problem.
        Layout::ValidateText(json, errors, "Fixture");
        return errors;
    }
};

// A complete set of fields without the optional title. The leading slash in the second star is
// accepted and leads to the same place as the path without it.
constexpr const char* kGood =
    R"("okBtn": "Body/Ok", "body": "Body", "stars": ["Body/Star1", "/Body/Star2"])";

TEST_F(TypedRefTest, BuildingResolvesEveryReferenceBeforeAwake) {
    EXPECT_TRUE(Problems(Layout(kGood)).empty());
    GameObject* root = Layout::InstantiateText(Layout(kGood));
    ASSERT_NE(root, nullptr);
    auto* ctrl = root->GetComponent<PanelCtrl>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_TRUE(ctrl->boundAtAwake);
    // The layout names an object, but the reference holds the component of the wanted type found
    // on it. A Ref to GameObject, as on the next line, holds the object itself.
    EXPECT_EQ(ctrl->okBtn.Get(), root->FindChild("Body/Ok")->GetComponent<Button>());
    EXPECT_EQ(ctrl->body.Get(), root->FindChild("Body"));
    // Left out of the layout, yet validation found no problem and the field simply tests as false.
    EXPECT_FALSE(ctrl->title);
    ASSERT_EQ(ctrl->stars.size(), 2u);
    EXPECT_EQ(ctrl->stars[1], root->FindChild("Body/Star2")->GetComponent<Image>());

    // A destroyed target reads as gone, never as a dangling pointer.
    DestroyImmediate(root->FindChild("Body/Ok"));
    EXPECT_FALSE(ctrl->okBtn);
}

TEST_F(TypedRefTest, ValidationNamesEveryBrokenReference) {
    struct Case {
        const char* name;
        std::string fields;
        std::string expected;  // a piece of the one problem reported
    };
    // Each case breaks one field and keeps the rest valid, so the single message can come only
    // from that field. The first differs from the real name just in case, "OK" for "Ok", which
    // shows that paths are case-sensitive. An optional reference may be absent, but once given it
    // must be of the right kind.
    const Case cases[] = {
        {"misspelt path", R"("okBtn": "Body/OK", "body": "Body")",
         "PanelCtrl.okBtn: reference to a missing object: Body/OK"},
        {"wrong component", R"("okBtn": "Body/Caption", "body": "Body")",
         "PanelCtrl.okBtn: Body/Caption has no engine::Button"},
        {"required left out", R"("body": "Body")",
         "PanelCtrl.okBtn: required reference to a engine::Button is not set"},
        {"optional of the wrong kind", R"("okBtn": "Body/Ok", "body": "Body", "title": "Body/Ok")",
         "PanelCtrl.title: Body/Ok has no engine::Text"},
        {"list entry misspelt", R"("okBtn": "Body/Ok", "body": "Body", "stars": ["Body/Star3"])",
         "PanelCtrl.stars: reference to a missing object: Body/Star3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto problems = Problems(Layout(c.fields));
        // Exactly one is required: a broken reference must not be reported twice, for instance as
        // both missing and not set. The assertion also protects the indexing below.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(problems[0].rfind("Fixture: ", 0), 0u) << problems[0];
    }
}

TEST_F(TypedRefTest, ClonesPointIntoTheCopy) {
    GameObject* root = Layout::InstantiateText(Layout(kGood));
    ASSERT_NE(root, nullptr);
    GameObject* copy = Layout::Clone(*root);
    ASSERT_NE(copy, nullptr);
    auto* ctrl = copy->GetComponent<PanelCtrl>();
    // The original tree is still alive with the same paths, so a reference left pointing into it
    // would resolve but compare unequal here.
    EXPECT_EQ(ctrl->okBtn.Get(), copy->FindChild("Body/Ok")->GetComponent<Button>());
    EXPECT_EQ(ctrl->stars[0], copy->FindChild("Body/Star1")->GetComponent<Image>());
    // A reference that was unset in the original stays unset in the copy.
    EXPECT_FALSE(ctrl->title);
}

}  // namespace
