/*
 * Drives a scroll view through simulated drags, direct position changes and a linked scrollbar,
 * and checks where the content ends up. The fixture builds one screen and steps a frame before
 * each test body. The tests then queue pointer input or set a position and read the content's
 * anchored y, which is 0 at the top and 1600 at the bottom (2000 of content less 400 of viewport).
 */
#include <cmath>

#include "UiTestSupport.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace engine::test {
namespace {

// A 400x400 viewport showing the top of a 400x2000 column of 100-high buttons.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        GameObject* view = &ImageBox("View", canvas, {100, 400, 400, 400})->gameObject();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        content = GameObject::Create("Content", view);
        RectTransform& c = content->transform();
        // Anchors and pivot both sit on the view's top edge, so anchoredPosition.y is the distance
        // scrolled and grows as the content moves up.
        c.anchorMin = {0, 1};
        c.anchorMax = {1, 1};
        c.pivot = {0.5f, 1};
        c.sizeDelta = {0, 2000};
        for (int i = 0; i < 20; ++i) {
            // Box measures from the bottom-left, so Item0 gets y 1900 and lies at the top, while
            // Item19 gets y 0.
            Image* item = ImageBox(Str("Item", i), content, {0, 2000.f - 100 * (i + 1), 400, 100});
            item->gameObject().AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        }
        scroll->content.target = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vec2 p) { lastValue = p; });
        Step();
    }
    float Y() const { return content->transform().anchoredPosition.y; }
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    int clicks = 0;
    Vec2 lastValue{-1, -1};
};

TEST_F(ScrollRectTest, DragMovesContentThenInertiaDecaysByTheRatePerSecond) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    GameObject* item = content->FindChild("Item1");
    ASSERT_TRUE(ui.Drag(item, {0, 300}, 5));
    Step(6);  // down and five moves: the content follows the finger
    EXPECT_NEAR(Y(), 300, 1e-3);
    EXPECT_TRUE(scroll->isDragging());
    Step();  // released
    float v0 = scroll->velocity().y;
    // 300 units over five moves is 60 per frame, or 3600 per second, well above this bound.
    EXPECT_GT(v0, 1000);
    float released = Y();
    Step(60);
    // Sixty steps are one second, after which 0.135 of the release speed should be left.
    EXPECT_NEAR(scroll->velocity().y, v0 * 0.135f, v0 * 0.02f);
    EXPECT_GT(Y(), released + 200);
    Step(600);
    // The speed must reach exactly zero, not just a small value.
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(Y(), 1600 + 1e-3);  // never past the end when clamped
    EXPECT_EQ(clicks, 0);         // a drag over a button is no click
    EXPECT_NEAR(lastValue.y, scroll->verticalNormalizedPosition(), 1e-5);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdgesElasticSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    ui.Drag(content->FindChild("Item0"), {0, -200}, 4);
    // Down, four moves and the release, so the pointer is up before the next drag begins.
    Step(6);
    EXPECT_NEAR(Y(), 0, 1e-3);

    scroll->movementType = ScrollRect::MovementType::Elastic;
    ui.Drag(content->FindChild("Item0"), {0, -200}, 4);
    // Stops one frame short of the release to read the stretch while the finger still holds.
    Step(5);
    float stretched = Y();
    EXPECT_LT(stretched, -20);
    EXPECT_GT(stretched, -200);  // rubber band: less than the finger moved
    // The release, then one second to spring back.
    Step(1 + 60);
    EXPECT_NEAR(Y(), 0, 0.5);
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTheHiddenLength) {
    // The expected y is (1 - normalized) * 1600, so 0.25 gives 1200.
    struct Case {
        float normalized, y;
    } cases[] = {{1, 0}, {0, 1600}, {0.25f, 1200}, {0.5f, 800}};
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(Y(), c.y, 1e-2);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5);
    }
    // Items scrolled out of the viewport cannot be hit; visible ones can.
    scroll->SetVerticalNormalizedPosition(1);
    Step();
    EXPECT_EQ(ui.HitTest({300, 750}), content->FindChild("Item0"));
    // Item4 spans y 300 to 400, just under the viewport's lower edge at 400: the point is on the
    // item but outside the mask.
    EXPECT_NE(ui.HitTest({300, 350}), content->FindChild("Item4"));
    EXPECT_FALSE(ui.Tap(content->FindChild("Item5")));
}

TEST_F(ScrollRectTest, ScrollbarFollowsAndDrives) {
    GameObject* track = Box("Track", canvas, {520, 400, 20, 400});
    GameObject* handle = GameObject::Create("Handle", track);
    // With no size of its own the handle takes its rectangle from its anchors, which the bar
    // moves.
    handle->transform().sizeDelta = {};
    auto* bar = ImageBox("Bar", canvas, {0, 0, 1, 1})->gameObject().AddComponent<Scrollbar>();
    bar->handleRect.target = handle;
    bar->direction = Scrollbar::Direction::BottomToTop;
    scroll->verticalScrollbar.target = &bar->gameObject();
    scroll->SetVerticalNormalizedPosition(0.5f);
    Step();
    EXPECT_NEAR(bar->value, 0.5f, 1e-4);
    // The visible share of the content: 400 / 2000.
    EXPECT_NEAR(bar->size, 0.2f, 1e-4);
    // The handle's lower edge is value * (1 - size) = 0.5 * 0.8.
    EXPECT_NEAR(handle->transform().anchorMin.y, 0.4f, 1e-4);
    bar->SetValue(1);
    // No Step in between: setting the bar's value moves the content at once.
    EXPECT_NEAR(Y(), 0, 1e-2);
}

}  // namespace
}  // namespace engine::test
