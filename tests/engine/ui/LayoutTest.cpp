/*
 * Checks where layout groups, grids and size fitters place their children and how large they make
 * them. Each test builds a container with Box, sets its layout component and runs a Step, which
 * does the layout; ForceRebuild does it at once for a single object. Results are read through
 * ExpectRect, which uses FromTopLeft to turn the engine's y-up, pivot-based coordinates into
 * distances from the parent's top-left corner. Tests then change a setting and step again, so they
 * also cover a repeated layout of the same objects.
 */
#include "UiTestSupport.h"
#include "engine/core/Format.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

using LayoutTest = UiTest;

// Rectangle of a child in its parent's space, measured from the parent's top-left (y down),
// as layouts are usually described.
Rect FromTopLeft(const GameObject* child) {
    const RectTransform& t = child->transform();
    Rect parent = child->parent()->transform().rect();
    Vec2 p = t.localPosition().xy();
    Rect r = t.rect();
    float left = p.x + r.x - parent.x;
    // Distance from the parent's top edge down to the child's. With a parent from 0 to 600 and a
    // child whose top is at 580, this gives 20.
    float top = (parent.y + parent.height) - (p.y + r.y + r.height);
    return {left, top, r.width, r.height};
}

void ExpectRect(const GameObject* child, Rect expected) {
    Rect r = FromTopLeft(child);
    SCOPED_TRACE(child->name());
    EXPECT_NEAR(r.x, expected.x, 1e-3);
    EXPECT_NEAR(r.y, expected.y, 1e-3);
    EXPECT_NEAR(r.width, expected.width, 1e-3);
    EXPECT_NEAR(r.height, expected.height, 1e-3);
}

TEST_F(LayoutTest, VerticalGroupStacksActiveChildrenWithPaddingAndSpacing) {
    GameObject* list = Box("List", canvas, {0, 0, 300, 600});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->paddingLeft = 10;
    v->paddingTop = 20;
    v->paddingRight = 30;
    v->spacing = 5;
    // The group then just positions the children, which keep the sizes given to Box.
    v->childControlWidth = v->childControlHeight = false;
    v->childForceExpandWidth = v->childForceExpandHeight = false;
    v->childAlignment = TextAnchor::UpperCenter;
    GameObject* a = Box("A", list, {0, 0, 100, 40});
    GameObject* hidden = Box("Hidden", list, {0, 0, 100, 40});
    hidden->SetActive(false);
    GameObject* b = Box("B", list, {0, 0, 60, 50});
    GameObject* free = Box("Free", list, {7, 7, 10, 10});
    free->AddComponent<LayoutElement>()->ignoreLayout = true;
    GameObject* c = Box("C", list, {0, 0, 100, 30});
    Step();
    // Centred in the 260 wide inner area that starts at 10.
    ExpectRect(a, {90, 20, 100, 40});
    // B is 60 wide, so x = 10 + (260 - 60) / 2 = 110, and y = 20 + 40 + 5 = 65. The inactive child
    // and the one that ignores layout take up neither room nor spacing.
    ExpectRect(b, {110, 65, 60, 50});
    ExpectRect(c, {90, 120, 100, 30});
    EXPECT_EQ(free->transform().anchoredPosition, (Vec2{7, 7}));
    EXPECT_NEAR(v->PreferredHeight(), 20 + 40 + 5 + 50 + 5 + 30, 1e-3);

    v->reverseArrangement = true;
    Step();
    ExpectRect(c, {90, 20, 100, 30});
    // Reversed, C and B come first: 20 + 30 + 5 + 50 + 5 = 110.
    ExpectRect(a, {90, 110, 100, 40});
}

TEST_F(LayoutTest, ControlledSizesShareSurplusByFlexibleWeight) {
    GameObject* row = Box("Row", canvas, {0, 0, 500, 100});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->childForceExpandWidth = false;
    h->childForceExpandHeight = true;
    GameObject* kids[3];
    const float preferred[3] = {100, 80, 60};
    const float flexible[3] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        kids[i] = Box(Str("K", i), row, {0, 0, 1, 1});
        auto* e = kids[i]->AddComponent<LayoutElement>();
        e->preferredWidth = preferred[i];
        e->flexibleWidth = flexible[i];
    }
    Step();
    // 500 - 240 preferred - 20 spacing = 240 surplus: 60 to K1, 180 to K2.
    ExpectRect(kids[0], {0, 0, 100, 100});
    // 80 preferred plus 60 surplus is 140, and K2 gets 60 + 180 = 240, which ends exactly at the
    // row's 500.
    ExpectRect(kids[1], {110, 0, 140, 100});
    ExpectRect(kids[2], {260, 0, 240, 100});

    // Below the preferred total, sizes fall back towards the minimum sizes.
    row->transform().sizeDelta.x = 140;
    // A third of the way from minimum to preferred gives about 46.67, 40 and 33.33. With 20 of
    // spacing these fill the 140 exactly.
    for (auto* k : kids) k->GetComponent<LayoutElement>()->minWidth = 20;
    Step();
    // min total 80 (60 + spacing 20), preferred 260: (140-80)/(260-80) = 1/3 of the way.
    ExpectRect(kids[0], {0, 0, 20 + 80.f / 3, 100});
}

TEST_F(LayoutTest, GridFillsFromItsStartCorner) {
    // Five cells in two columns take three rows, so going across, the fifth is alone in the last
    // row at y = 2 * (50 + 10) = 120. Starting from the bottom puts that row at the top. Going
    // down, the first three fill a column and the fifth is second in the next, at 110,60.
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Vec2 fifth;  // top-left of the fifth cell
    } cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, {0, 120}},
        {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, {110, 120}},
        {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Axis::Horizontal, {0, 0}},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, {110, 60}},
    };
    GameObject* grid = Box("Grid", canvas, {0, 0, 210, 170});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    GameObject* cells[5];
    for (int i = 0; i < 5; ++i) cells[i] = Box(Str("C", i), grid, {0, 0, 1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.corner) * 10 + int(c.axis));
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        Step();
        ExpectRect(cells[4], {c.fifth.x, c.fifth.y, 100, 50});
    }
    EXPECT_NEAR(g->PreferredWidth(), 210, 1e-3);
    EXPECT_NEAR(g->PreferredHeight(), 170, 1e-3);
}

TEST_F(LayoutTest, FitterSizesTextAndTheListAroundIt) {
    GameObject* list = Box("List", canvas, {0, 0, 300, 10});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    v->spacing = 10;
    v->paddingTop = v->paddingBottom = 5;
    list->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    Text* texts[2];
    for (int i = 0; i < 2; ++i) {
        texts[i] = Box(Str("T", i), list, {0, 0, 1, 1})->AddComponent<Text>();
        texts[i]->fontSize = 30;
    }
    texts[0]->text = "one line";
    texts[1]->text = "a much longer text that needs several lines at this width";
    Step();
    // Heights depend on the width the group hands out, so both are read after the Step and the
    // list's own height is checked against them.
    float h0 = texts[0]->transform().rect().height, h1 = texts[1]->transform().rect().height;
    EXPECT_NEAR(h0, TextLayout::PreferredSize(texts[0]->text, texts[0]->style(), 300).y, 1e-3);
    EXPECT_GT(h1, 2.5f * h0);  // wrapped at the width the group gave it
    EXPECT_NEAR(texts[1]->transform().rect().width, 300, 1e-3);
    EXPECT_NEAR(list->transform().rect().height, 5 + h0 + 10 + h1 + 5, 1e-3);

    texts[1]->text = "short";
    Step();
    // The new text fits on one line, so both labels are h0 high and the list shrinks again.
    EXPECT_NEAR(list->transform().rect().height, 5 + 2 * h0 + 10 + 5, 1e-3);

    // A free-standing label that sizes itself both ways.
    Text* label = Box("Label", canvas, {0, 0, 1, 1})->AddComponent<Text>();
    label->text = "fit me";
    auto* f = label->gameObject().AddComponent<ContentSizeFitter>();
    f->horizontalFit = f->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Applies the fitter immediately, so the size can be read without a Step.
    LayoutRebuilder::ForceRebuild(label->transform());
    Vec2 want = TextLayout::PreferredSize("fit me", label->style(), 0);
    EXPECT_NEAR(label->transform().rect().width, want.x, 1e-3);
    EXPECT_NEAR(label->transform().rect().height, want.y, 1e-3);
}

}  // namespace
}  // namespace engine::test
