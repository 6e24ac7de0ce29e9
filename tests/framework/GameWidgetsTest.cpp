#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameUiTestSupport.h"
#include "framework/gameui/CanvasScaleFix.h"
#include "framework/gameui/EffectManager.h"
#include "framework/gameui/EffectParticles.h"
#include "framework/gameui/FpsDisplay.h"
#include "framework/gameui/ScaleAnim.h"
#include "framework/gameui/UIScrollControl.h"
#include "framework/gameui/UI_Control_ScrollFlow.h"
#include "framework/gameui/UI_Control_ScrollFlow_Item.h"
#include "framework/gameui/buttonGroup.h"

namespace {

using engine::GameObject;

// The engine's own controls still point at their parts through plain object references.
engine::ObjectRef ObjRef(GameObject* go) {
    return {go ? go->name() : "", go};
}

using GameWidgetTest = gameui::GameUiTest;

// ---- drag carousel ------------------------------------------------------------------------

struct Card : engine::Component, IScrollFlowCard {
    int starts = 0, stops = 0;
    bool lastFromDrag = false;
    void StartRotate(bool fromDrag) override {
        ++starts;
        lastFromDrag = fromDrag;
    }
    void StopRotate() override { ++stops; }
};

class ScrollFlowTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Flow", canvas);
        flow = go->AddComponent<UI_Control_ScrollFlow>();
        flow->Width = 1000;
        flow->PositionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        // A tent peaking at the middle: the item at 0.5 is the largest.
        flow->ScaleCurve = engine::AnimationCurve({{0, 0, 2, 2}, {0.5f, 1, 2, -2}, {1, 0, -2, -2}});
        flow->ApaCurve = engine::AnimationCurve::Constant(0, 1, 1);
        for (int i = 0; i < 5; ++i) {
            GameObject* item = GameObject::Create("Item" + std::to_string(i), go);
            item->AddComponent<engine::Image>();
            items.push_back(item->AddComponent<UI_Control_ScrollFlow_Item>());
            cards.push_back(item->AddComponent<Card>());
        }
        flow->Refresh();
    }
    void Drag(float dx) {
        engine::PointerEventData data;
        flow->OnBeginDrag(data);
        data.delta = {dx, 0};
        data.position = {dx, 0};
        flow->OnDrag(data);
        flow->OnEndDrag(data);
    }
    int IndexOf(UI_Control_ScrollFlow_Item* item) {
        for (int i = 0; i < 5; ++i)
            if (items[size_t(i)] == item) return i;
        return -1;
    }
    UI_Control_ScrollFlow* flow = nullptr;
    std::vector<UI_Control_ScrollFlow_Item*> items;
    std::vector<Card*> cards;
};

TEST_F(ScrollFlowTest, RefreshLaysTheItemsOnTheGridAndStartsTheMiddleCard) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(items[size_t(i)]->v, 0.1f + 0.2f * float(i), 1e-5f);
        EXPECT_NEAR(items[size_t(i)]->transform().localPosition().x, 1000 * items[size_t(i)]->v,
                    0.01f);
    }
    EXPECT_EQ(flow->Current, items[2]);
    EXPECT_EQ(cards[2]->starts, 1);
    EXPECT_FALSE(cards[2]->lastFromDrag);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(cards[size_t(i)]->stops, 1);
    engine.Step(1.f / 60);  // larger items are drawn over smaller ones
    EXPECT_EQ(items[2]->gameObject().GetSiblingIndex(), 4);
}

TEST_F(ScrollFlowTest, ADragOntoTheGridWrapsTheFirstItemAndDoesNotSnap) {
    Drag(-200);  // one step left: the first item falls below VMin
    EXPECT_FALSE(flow->Snapping());
    ASSERT_EQ(flow->List().back(), items[0]);
    EXPECT_NEAR(items[0]->v, 0.9f, 1e-5f);  // one step above the last item
    EXPECT_EQ(flow->List().front(), items[1]);
    EXPECT_NEAR(items[1]->v, 0.1f, 1e-5f);
}

TEST_F(ScrollFlowTest, ADragOffTheGridSnapsBackExactlyAndStartsTheNewFrontCard) {
    Drag(-50);  // a quarter step left; the snap takes the remaining 0.15 to the left
    EXPECT_TRUE(flow->Snapping());
    Step(0.5f);
    EXPECT_FALSE(flow->Snapping());
    std::vector<float> expected{0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(flow->List()[i]->v, expected[i], 1e-4f);
    EXPECT_EQ(IndexOf(flow->List()[0]), 1);
    EXPECT_EQ(cards[3]->starts, 1);  // item 3 now sits at 0.5
    EXPECT_TRUE(cards[3]->lastFromDrag);
}

TEST_F(ScrollFlowTest, DraggingRightWrapsTheLastItemToTheFront) {
    Drag(30);  // 0.03 right: item 4 reaches 0.93
    EXPECT_EQ(flow->List().front(), items[4]);
    EXPECT_NEAR(items[4]->v, 0.13f - 0.2f, 1e-5f);
    EXPECT_TRUE(flow->Snapping());  // towards the next grid line on the right
    Step(0.5f);
    EXPECT_NEAR(items[0]->v, 0.3f, 1e-4f);
}

TEST_F(ScrollFlowTest, CurrentItemsStartWithTheSmallestThenGoLeftToRight) {
    auto sorted = flow->GetCurItems();
    ASSERT_EQ(sorted.size(), 5u);
    EXPECT_TRUE(sorted[0] == items[0] || sorted[0] == items[4]);
    for (size_t i = 2; i < sorted.size(); ++i)
        EXPECT_LT(sorted[i - 1]->transform().localPosition().x,
                  sorted[i]->transform().localPosition().x);
}

// ---- effect pool --------------------------------------------------------------------------

TEST_F(GameWidgetTest, EffectsArePooledAfterTheirPartsStopAndReused) {
    RegisterGameUiFrameworkComponents();
    GameObject* holder = GameObject::Create("Effects");
    GameObject* templ = GameObject::Create("Boom", holder);
    templ->SetActive(false);
    templ->AddComponent<EffectHandler>();
    GameObject* part = GameObject::Create("Sparks", templ);
    part->AddComponent<EffectParticles>()->duration = 0.5f;
    auto* pool = holder->AddComponent<EffectManager>();
    pool->effects.Append(templ);
    engine.Step(1.f / 60);

    GameObject* a = pool->GetEffect("Boom");
    GameObject* b = pool->GetEffect("Boom");  // the first is still playing
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Boom");
    Step(0.7f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), holder);
    EXPECT_EQ(pool->PooledCount("Boom"), 2);

    GameObject* c = pool->GetEffect("Boom");
    EXPECT_TRUE(c == a || c == b);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(pool->PooledCount("Boom"), 1);
    Step(0.2f);
    EXPECT_TRUE(c->activeSelf());  // its part plays again from the start
    EXPECT_EQ(pool->GetEffect("Nothing"), nullptr);
}

// ---- recycled list ------------------------------------------------------------------------

class ScrollControlTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        list = GameObject::Create("List", canvas);
        list->transform().sizeDelta = {600, 1500};
        GameObject* content = GameObject::Create("Content", list);
        engine::RectTransform& t = content->transform();
        t.anchorMin = {0, 1};
        t.anchorMax = {1, 1};
        t.pivot = {0.5f, 1};
        t.sizeDelta = {0, 1500};
        auto* scroll = list->AddComponent<engine::ScrollRect>();
        scroll->content = ObjRef(content);
        scroll->horizontal = false;
        scroll->inertia = false;
        control = list->AddComponent<UIScrollControl>();
        row = GameObject::Create("Row", canvas);
        row->SetActive(false);
        engine.Step(1.f / 60);
    }
    UIScrollControl::RefreshCallback Record() {
        return [this](int index, GameObject*) { filled.push_back(index); };
    }
    GameObject* list = nullptr;
    GameObject* row = nullptr;
    UIScrollControl* control = nullptr;
    std::vector<int> filled;
};

TEST_F(ScrollControlTest, RowObjectsCoverTheVisibleAreaPlusOne) {
    struct Case {
        int count;
        int rows;
    };
    for (Case c : {Case{3, 3}, Case{100, 11}, Case{11, 11}}) {
        filled.clear();
        control->OpenControl(row, c.count, 150, Record());
        EXPECT_EQ(control->rowObjectCount(), c.rows) << c.count;
        ASSERT_EQ(int(filled.size()), c.rows) << c.count;
        for (int i = 0; i < c.rows; ++i) EXPECT_EQ(filled[size_t(i)], i);
        GameObject* first = control->GuideGetObj(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->name(), "1");
        EXPECT_EQ(first->transform().sizeDelta.x, 580);
    }
}

TEST_F(ScrollControlTest, ScrollingMovesAndRefillsTheRows) {
    control->OpenControl(row, 100, 150, Record());
    filled.clear();
    list->GetComponent<engine::ScrollRect>()->content.Get()->transform().anchoredPosition.y = 760;
    engine.Step(1.f / 60);
    EXPECT_EQ(control->firstIndex(), 5);
    ASSERT_EQ(filled.size(), 11u);
    EXPECT_EQ(filled.front(), 5);
    EXPECT_EQ(filled.back(), 15);
    EXPECT_EQ(control->GuideGetObj(4), nullptr);
    GameObject* shown = control->GuideGetObj(5);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform().anchoredPosition.y, -750);

    filled.clear();
    control->RefreshIndex(7);
    control->RefreshIndex(40);  // not visible: nothing
    EXPECT_EQ(filled, std::vector<int>{7});
}

TEST_F(ScrollControlTest, RemovingRowsShrinksTheList) {
    control->OpenControl(row, 3, 150, Record());
    control->RemoveOneChild(0);
    EXPECT_EQ(control->total_count(), 2);
    EXPECT_EQ(control->rowObjectCount(), 2);
}

TEST_F(ScrollControlTest, BadArgumentsShowNothingAndSayWhy) {
    LogCapture log;
    control->OpenControl(nullptr, 10, 150, Record());
    EXPECT_TRUE(log.Contains("参数有误,_temp_obj == null"));
    control->OpenControl(row, 0, 150, Record());
    EXPECT_TRUE(log.Contains("参数有误,_totall_count:0 _rect_high:150 _show_area_high:1500"));
    EXPECT_EQ(control->rowObjectCount(), 0);

    GameObject* bare = GameObject::Create("Bare", canvas);
    bare->AddComponent<UIScrollControl>()->OpenControl(row, 5, 150, Record());
    EXPECT_TRUE(log.Contains("ScrollRect组件错误"));
    EXPECT_TRUE(filled.empty());
}

// ---- one-purpose widgets ------------------------------------------------------------------

TEST_F(GameWidgetTest, ButtonGroupShowsExactlyOneButtonSelected) {
    auto* group = GameObject::Create("Tabs", canvas)->AddComponent<buttonGroup>();
    group->colorSelected = engine::Color::Rgba8(255, 0, 0);
    group->colorDefault = engine::Color::Rgba8(0, 0, 255);
    std::vector<GameObject*> tabs;
    for (int i = 0; i < 3; ++i) {
        GameObject* tab = GameObject::Create("Tab" + std::to_string(i), &group->gameObject());
        tab->AddComponent<engine::Image>();
        tab->AddComponent<engine::Button>();
        GameObject::Create("Label", tab)->AddComponent<engine::Text>();
        group->buttons.Append(tab);
        tabs.push_back(tab);
    }
    engine.Step(1.f / 60);
    auto look = [&](int i) {
        return std::make_tuple(tabs[size_t(i)]->GetComponent<engine::Image>()->color,
                               tabs[size_t(i)]->transform().sizeDelta,
                               tabs[size_t(i)]->GetComponentInChildren<engine::Text>()->color.a);
    };
    EXPECT_EQ(look(0), std::make_tuple(group->colorSelected, engine::Vec2{200, 80}, 1.f));
    EXPECT_EQ(look(1), std::make_tuple(group->colorDefault, engine::Vec2{180, 70}, 0.8f));
    tabs[2]->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(group->selected(), 2);
    EXPECT_EQ(look(0), std::make_tuple(group->colorDefault, engine::Vec2{180, 70}, 0.8f));
    EXPECT_EQ(look(2), std::make_tuple(group->colorSelected, engine::Vec2{200, 80}, 1.f));
}

TEST_F(GameWidgetTest, ScaleAnimGrowsInHalfASecondOnEveryActivation) {
    GameObject* go = GameObject::Create("Pop", canvas);
    go->SetActive(false);
    auto* anim = go->AddComponent<ScaleAnim>();
    for (int round = 0; round < 2; ++round) {
        go->SetActive(true);
        EXPECT_EQ(go->transform().localScale.x, 0.f);
        Step(0.25f, 0.05f);
        EXPECT_NEAR(go->transform().localScale.x, 0.5f, 0.06f);
        Step(0.3f, 0.05f);
        EXPECT_EQ(go->transform().localScale.x, 1.f);
        EXPECT_FALSE(anim->Animating());
        go->SetActive(false);
    }
}

TEST_F(GameWidgetTest, CanvasScaleFixMatchesHeightOnWideScreens) {
    struct Case {
        engine::Vec2 screen;
        float match;
    };
    for (Case c : {Case{{720, 1280}, 0.5f}, Case{{1000, 1350}, 1.f}, Case{{1280, 720}, 1.f}}) {
        ui.SetScreenSize(c.screen);
        GameObject* go = GameObject::Create("Root");
        go->SetActive(false);
        auto* scaler = go->AddComponent<engine::CanvasScaler>();
        go->AddComponent<CanvasScaleFix>();
        go->SetActive(true);
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(GameWidgetTest, FpsDisplayShowsFramesPerSecond) {
    GameObject* go = GameObject::Create("Fps", canvas);
    auto* label = go->AddComponent<engine::Text>();
    go->AddComponent<FpsDisplay>();
    Step(1.05f, 0.1f);
    const std::string prefix = "FPS：";
    ASSERT_EQ(label->text.rfind(prefix, 0), 0u) << label->text;
    int fps = std::stoi(label->text.substr(prefix.size()));
    EXPECT_GE(fps, 9);  // ten frames a second, give or take the frame the count started in
    EXPECT_LE(fps, 10);
}

}  // namespace
