/*
 * Builds object trees from layout text and checks them: instantiation, prefabs with overrides,
 * cloning and validation. The Widget component exposes its fields through Reflect, which lets the
 * layout code fill, copy and check them by name. Widget also notes in Awake what it could see at
 * that moment, so the tests can prove that fields and references are ready before Awake runs. The
 * component type has to be registered by name before a layout can create it, which the fixture
 * does in SetUp.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/layout/Layout.h"
#include "engine/resources/Resources.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {
enum class Mode { Off, On, Auto };
// The position in this array gives the enum value, so its order must follow Mode.
const char* const kModeNames[] = {"Off", "On", "Auto"};

struct Widget : Component {
    int count = 0;
    float speed = 1;
    std::string label;
    Color tint;
    Vec2 offset;
    Mode mode = Mode::Off;
    ObjectRef target;
    AnimationCurve curve;
    // This member and the next are left out of Reflect, so only Awake writes them and no layout or
    // clone can fill them in.
    std::string labelAtAwake;
    bool resolvedAtAwake = false;
    // The names given here are the keys a layout may use; a key outside this list is reported by
    // validation as an unknown field.
    void Reflect(FieldVisitor& v) override {
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("label", label);
        v.Field("tint", tint);
        v.Field("offset", offset);
        v.Field("mode", mode, kModeNames);
        v.Field("target", target);
        v.Field("curve", curve);
    }
    void Awake() override {
        labelAtAwake = label;
        // An empty path means there is nothing to resolve and counts as success.
        resolvedAtAwake = target.path.empty() || target.Get();
    }
};

struct LayoutTest : ::testing::Test {
    Engine engine{{.manualClock = true}};
    void SetUp() override { ComponentFactory::Register<Widget>("Widget"); }
};

// The target names a child that is listed later and is inactive, so references cannot be resolved
// until the whole tree has been built, and the lookup must not skip inactive objects.
const char* kLayout = R"({
  "name": "Panel",
  "rect": { "sizeDelta": [300, 200] },
  "components": [ { "component": "Widget", "count": 3, "label": "hi", "tint": "#FF000080",
                    "offset": [1, 2], "mode": "Auto", "target": "Body/Ok",
                    "curve": { "keys": [[0, 0], [1, 2]], "postWrap": "Loop" } } ],
  "children": [
    { "name": "Body", "children": [ { "name": "Ok", "active": false } ] }
  ]
})";
}  // namespace

TEST_F(LayoutTest, InstantiateSetsFieldsBeforeAwakeAndResolvesReferences) {
    GameObject* go = Layout::InstantiateText(kLayout);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Panel(Clone)");
    auto* w = go->GetComponent<Widget>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->labelAtAwake, "hi");
    EXPECT_TRUE(w->resolvedAtAwake);
    EXPECT_EQ(w->count, 3);
    EXPECT_EQ(w->mode, Mode::Auto);
    // The last two hex digits are the alpha: 0x80 = 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(w->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(w->offset, (Vec2{1, 2}));
    EXPECT_EQ(w->target.Get(), go->FindChild("Body/Ok"));
    EXPECT_FALSE(go->FindChild("Body/Ok")->activeSelf());
    // The keys span 0 to 1 and the curve loops after the last one, so time 1.5 wraps to 0.5.
    EXPECT_FLOAT_EQ(w->curve.Evaluate(1.5f), w->curve.Evaluate(0.5f));
    EXPECT_EQ(go->transform().sizeDelta, (Vec2{300, 200}));
}

TEST_F(LayoutTest, APrefabAtTheRootWakesAfterItsOverrides) {
    std::string alias = std::string(R"({ "prefab": "Inner", "name": "Alias",
        "components": [ { "component": "Widget", "label": "override" } ] })");
    // The prefab comes from a resource: write it to a temporary overlay.
    auto dir =
        std::filesystem::temp_directory_path() / ("layout-test-" + std::to_string(::getpid()));
    // The process id in the name keeps test runs side by side from sharing a directory. The file
    // written next sits in its own block, so the stream is closed and flushed before the layout is
    // loaded.
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "Inner.layout") << kLayout; }
    engine::InstallResources(
        {.assetsDir = {}, .overlayDir = dir.string(), .dataDir = {}, .streamingDir = {}});
    // Keeps an "Inner" cached earlier from being used in place of the file just written.
    Layout::ClearCache();
    GameObject* go = Layout::InstantiateText(alias);
    ASSERT_NE(go, nullptr);
    auto* w = go->GetComponent<Widget>();
    EXPECT_EQ(w->labelAtAwake, "override");
    EXPECT_TRUE(w->resolvedAtAwake) << "references resolved before Awake";
    // The alias overrides only the label; the target still comes from the prefab and points into
    // the new tree.
    EXPECT_EQ(w->target.Get(), go->FindChild("Body/Ok"));
    EXPECT_EQ(go->name(), "Alias(Clone)");
    std::filesystem::remove_all(dir);
    // Puts default resource settings back, so later loads do not look in the deleted directory.
    engine::InstallResources({});
}

TEST_F(LayoutTest, CloneCopiesFieldsAndRedirectsInnerReferences) {
    GameObject* go = Layout::InstantiateText(kLayout);
    auto* w = go->GetComponent<Widget>();
    // Changed after building, so finding 9 in the copy proves that cloning takes the live values
    // and not those of the layout text.
    w->count = 9;
    GameObject* outside = GameObject::Create("Outside");
    GameObject* copy = Layout::Clone(*go);
    auto* wc = copy->GetComponent<Widget>();
    EXPECT_EQ(copy->name(), "Panel(Clone)(Clone)");
    EXPECT_EQ(wc->count, 9);
    EXPECT_EQ(wc->target.Get(), copy->FindChild("Body/Ok"));
    EXPECT_EQ(wc->mode, Mode::Auto);
    // An object outside the cloned tree has no counterpart in the copy, so the reference must go
    // on pointing at the original target.
    w->target.target = outside;
    GameObject* copy2 = Layout::Clone(*go);
    EXPECT_EQ(copy2->GetComponent<Widget>()->target.Get(), outside);
}

TEST_F(LayoutTest, ValidationListsEveryProblem) {
    std::vector<std::string> errors;
    EXPECT_TRUE(Layout::ValidateText(kLayout, errors));
    // Holds five separate problems. The validator has to carry on after the first, so that an
    // author sees them all in one run.
    const char* bad = R"({ "name": "X", "colour": 1,
        "components": [ { "component": "Nope" }, { "component": "Widget", "count": "three", "extra": 1,
                          "mode": "Sideways" } ] })";
    EXPECT_FALSE(Layout::ValidateText(bad, errors));
    std::string all;
    for (auto& e : errors) all += e + "\n";
    for (const char* expected : {"unknown key colour", "unknown component type Nope",
                                 "count: expected a number", "unknown field extra", "mode"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
    // A root that is not an object, like a layout that cannot be found, gives a null pointer that
    // callers must check for.
    EXPECT_EQ(Layout::InstantiateText("[1, 2]"), nullptr);
    EXPECT_EQ(Layout::Instantiate("Missing/Layout"), nullptr);
}
