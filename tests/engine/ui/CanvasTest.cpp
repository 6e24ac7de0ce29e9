/*
 * Checks canvas scaling, the placement of anchored rectangles, and which object a screen point
 * hits. Tests build objects under the fixture's canvas, call Step so that the layout catches up,
 * then read world rectangles or ask ui.HitTest. The hit cases form a table: each entry builds its
 * own small scene over the same full-screen image, and one parameterised test runs them all.
 * Layout changes show up in results only after a Step.
 */
#include <cmath>

#include "UiTestSupport.h"
#include "engine/core/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"

namespace engine::test {
namespace {

using CanvasTest = UiTest;

TEST_F(CanvasTest, ScalerFitsReferenceResolutionInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    } cases[] = {
        {{720, 1280}, 0, 1},
        {{1440, 2560}, 0.5f, 2},
        {{1080, 1280}, 0, 1.5f},              // width decides
        {{1080, 1280}, 1, 1},                 // height decides
        {{720, 2560}, 0.5f, std::sqrt(2.f)},  // halfway in log space
    };
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler->matchWidthOrHeight = c.match;
        ui.SetScreenSize(c.screen);
        Step();
        SCOPED_TRACE(Str(c.screen.x, "x", c.screen.y, " match ", c.match));
        EXPECT_NEAR(canvas->transform().localScale.x, c.scale, 1e-4);
        // Whatever the scale, the canvas must still cover the screen exactly, so its own size has
        // to shrink or grow to match.
        Rect world = WorldRect(canvas);
        EXPECT_NEAR(world.x, 0, 1e-3);
        EXPECT_NEAR(world.width, c.screen.x, 1e-2);
        EXPECT_NEAR(world.height, c.screen.y, 1e-2);
    }
}

TEST_F(CanvasTest, AnchorsAndPivotsPlaceRectanglesInTheScaledCanvas) {
    canvas->AddComponent<CanvasScaler>();
    // The canvas is then 720x1280 units, and every expected rectangle is in pixels, twice as
    // large. The centred box is 200x100 pixels around (720, 1280), so its corner is at (620,
    // 1230). The stretched box loses 40 units in each direction, leaving 680 * 2 = 1360 pixels of
    // width.
    ui.SetScreenSize({1440, 2560});  // scale 2
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect world;
    } cases[] = {
        // Centred 100x50 box.
        {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {620, 1230, 200, 100}},
        // Top-right corner, pivot at its own top-right, pulled in by 10.
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1220, 2440, 200, 100}},
        // Stretched with 20 margins.
        {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40}, {40, 40, 1360, 2480}},
        // Bottom strip across the width, 80 high.
        {{0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 80}, {0, 0, 1440, 160}},
    };
    GameObject* box = GameObject::Create("Box", canvas);
    // One box serves all cases, so each pass has to set all five layout fields or values would
    // carry over.
    for (const Case& c : cases) {
        RectTransform& t = box->transform();
        t.anchorMin = c.anchorMin;
        t.anchorMax = c.anchorMax;
        t.pivot = c.pivot;
        t.anchoredPosition = c.position;
        t.sizeDelta = c.size;
        Step();
        Rect w = WorldRect(box);
        EXPECT_NEAR(w.x, c.world.x, 1e-2);
        EXPECT_NEAR(w.y, c.world.y, 1e-2);
        EXPECT_NEAR(w.width, c.world.width, 1e-2);
        EXPECT_NEAR(w.height, c.world.height, 1e-2);
    }
}

// Each case builds a screen over a full-screen "Back" image and names what a press at
// (100, 100) hits.
struct HitCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*build)(GameObject* canvas);
    const char* expected;  // null: nothing
};

// Anchors and pivot all sit at the lower left, so r is measured from the parent's lower-left
// corner. New images are hit targets unless the caller changes that on the returned object.
GameObject* Img(const char* name, GameObject* parent, Rect r) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform& t = go->transform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.anchoredPosition = {r.x, r.y};
    t.sizeDelta = {r.width, r.height};
    go->AddComponent<Image>();
    return go;
}

const HitCase kHitCases[] = {
    {"LaterSiblingOnTop",
     [](GameObject* c) {
         // A spans 50 to 150 and B 80 to 180 on both axes, so the point lies in both and only
         // their order decides.
         Img("A", c, {50, 50, 100, 100});
         Img("B", c, {80, 80, 100, 100});
     },
     "B"},
    {"ChildOverParent",
     [](GameObject* c) {
         GameObject* a = Img("A", c, {50, 50, 100, 100});
         Img("Child", a, {0, 0, 100, 100});
         // B is later in the hierarchy but far from the point, so it must not affect the result.
         Img("B", c, {500, 500, 10, 10});
     },
     "Child"},
    {"RaycastTargetOffIgnored",
     [](GameObject* c) {
         Img("A", c, {50, 50, 100, 100});
         Img("B", c, {50, 50, 100, 100})->GetComponent<Image>()->raycastTarget = false;
     },
     "A"},
    {"InactiveIgnored",
     [](GameObject* c) {
         Img("A", c, {50, 50, 100, 100});
         Img("B", c, {50, 50, 100, 100})->SetActive(false);
     },
     "A"},
    {"DisabledGraphicIgnored",
     [](GameObject* c) {
         Img("A", c, {50, 50, 100, 100});
         Img("B", c, {50, 50, 100, 100})->GetComponent<Image>()->SetEnabled(false);
     },
     "A"},
    {"ZeroScaleIgnored",
     [](GameObject* c) {
         Img("A", c, {50, 50, 100, 100});
         GameObject* holder = Img("Holder", c, {0, 0, 200, 200});
         // A zero x scale leaves the holder and everything beneath it without width, so both it
         // and B drop out.
         holder->transform().localScale = {0, 1, 1};
         Img("B", holder, {50, 50, 100, 100});
     },
     "A"},
    {"MaskedOutIgnored",
     [](GameObject* c) {
         Img("A", c, {50, 50, 100, 100});
         GameObject* mask = GameObject::Create("Mask", c);
         mask->transform().anchorMin = mask->transform().anchorMax = {0, 0};
         mask->transform().pivot = {0, 0};
         // The mask begins at x = 200. Inside starts at 200 - 150 = 50 and so covers the point,
         // but that part is clipped away.
         mask->transform().anchoredPosition = {200, 0};
         mask->AddComponent<RectMask2D>();
         Img("Inside", mask, {-150, 50, 200, 100});  // reaches (100,100) but outside the mask
     },
     "A"},
    {"MaskedInsideHit",
     [](GameObject* c) {
         GameObject* mask = GameObject::Create("Mask", c);
         mask->transform().anchorMin = mask->transform().anchorMax = {0, 0};
         mask->transform().pivot = {0, 0};
         mask->transform().sizeDelta = {300, 300};
         mask->AddComponent<RectMask2D>();
         Img("Inside", mask, {50, 50, 100, 100});
     },
     "Inside"},
    {"GroupNotBlockingIgnored",
     [](GameObject* c) {
         Img("A", c, {50, 50, 100, 100});
         GameObject* g = Img("Group", c, {0, 0, 300, 300});
         // The setting also covers the children, so B drops out together with the group's own
         // image.
         g->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         Img("B", g, {50, 50, 100, 100});
     },
     "A"},
    {"GroupIgnoringParentsBlocksAgain",
     [](GameObject* c) {
         GameObject* g = Img("Group", c, {0, 0, 300, 300});
         g->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         GameObject* inner = Img("Inner", g, {0, 0, 300, 300});
         // Inner stops taking its setting from the outer group and can be hit again, though Group
         // itself cannot.
         inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
     },
     "Inner"},
    {"HigherSortingOrderCanvasWins",
     [](GameObject* c) {
         GameObject* top = GameObject::Create("Top");
         top->AddComponent<Canvas>()->sortingOrder = 5;
         Img("OnTop", top, {50, 50, 100, 100});
         Img("A", c, {50, 50, 100, 100});  // later in the hierarchy, lower canvas
     },
     "OnTop"},
    {"OverrideSortingNestedCanvasWins",
     [](GameObject* c) {
         GameObject* nested = Img("Nested", c, {0, 0, 300, 300});
         auto* nc = nested->AddComponent<Canvas>();
         // Without this the nested canvas would keep its place in the hierarchy, below the later
         // sibling A.
         nc->overrideSorting = true;
         nc->sortingOrder = 1;
         Img("A", c, {50, 50, 100, 100});
     },
     "Nested"},
    {"LaterCanvasOnTopWhenEqual",
     [](GameObject* c) {
         Img("A", c, {50, 50, 100, 100});
         GameObject* second = GameObject::Create("Second");
         second->AddComponent<Canvas>();
         Img("B", second, {50, 50, 100, 100});
     },
     "B"},
};

class HitTest : public UiTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, TopmostTargetUnderThePoint) {
    // Lies under the point in every case, so if a build leaves nothing else to hit, the answer is
    // "Back".
    Img("Back", canvas, {0, 0, 720, 1280});
    GetParam().build(canvas);
    Step();
    GameObject* hit = ui.HitTest({100, 100});
    if (!GetParam().expected) {
        EXPECT_EQ(hit, nullptr);
        return;
    }
    // Must be an ASSERT, because the next line dereferences hit.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), GetParam().expected);
}

// The case name becomes part of the test name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HitTest, ::testing::ValuesIn(kHitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, RotatedTargetsAreHitInTheirOwnSpace) {
    GameObject* bar = Img("Bar", canvas, {0, 0, 200, 20});
    // Moves the pivot to the middle, so the bar turns about its centre at (300, 300) and then
    // spans 290 to 310 across and 200 to 400 up.
    bar->transform().pivot = {0.5f, 0.5f};
    bar->transform().anchoredPosition = {300, 300};
    bar->transform().localEulerZ = 90;  // now 20 wide, 200 high
    Step();
    EXPECT_EQ(ui.HitTest({300, 380}), bar);
    // This point would be inside the bar if the rotation were ignored.
    EXPECT_EQ(ui.HitTest({380, 300}), nullptr);
}

}  // namespace
}  // namespace engine::test
