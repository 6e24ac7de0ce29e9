// The shared widgets: the close button that counts 3, 2, 1 first, the scaler's match by screen
// shape, the turning element, and the circle shapes of an image.
#include "Red2UiTestSupport.h"
#include "cashRedPacket/ui/Red1GetCashChoseItem.h"
#include "cashRedPacket/ui/RedPacketCanvasFix.h"
#include "cashRedPacket/ui/RedPacketCircleImage.h"
#include "cashRedPacket/ui/RedPacketDelayCloseBtn.h"
#include "cashRedPacket/ui/RedPacketSelfRotate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace red2test {
namespace {

using RedPacketSharedWidgetsTest = Red2UiTest;

TEST_F(RedPacketSharedWidgetsTest, TheDelayedCloseCountsThreeTwoOneThenShowsTheButton) {
    engine::GameObject* root = engine::Layout::InstantiateText(R"({
        "name": "Close", "components": [{"component": "Canvas"},
            {"component": "RedPacketDelayCloseBtn", "allCloseObj": "All",
             "numCount": "All/Num", "closeBtn": "All/Btn"}],
        "children": [{"name": "All", "children": [
            {"name": "Num", "components": [{"component": "Text"}]},
            {"name": "Btn", "components": [{"component": "Image"}, {"component": "Button"}]}]}]})");
    ASSERT_NE(root, nullptr);
    auto* close = root->GetComponent<RedPacketDelayCloseBtn>();
    ASSERT_NE(close, nullptr);
    // The counter only moves when the added action runs, so the final value of 1 shows two things:
    // nothing called the action during the count, and one click calls it once.
    int closed = 0;
    close->AddCloseAction([&] { ++closed; });
    std::vector<std::string> shown;
    // Each pass looks at the number right after a frame and then lets a full second go by, so the
    // three passes read 3, 2 and 1. The button has to stay hidden in each of them.
    for (int i = 0; i < 3; ++i) {
        Step();
        shown.push_back(close->numCount->text);
        EXPECT_FALSE(close->closeBtn->gameObject().activeSelf());
        Advance(1.f);
    }
    Step();
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_TRUE(close->closeBtn->gameObject().activeSelf());
    EXPECT_FALSE(close->numCount->gameObject().activeSelf());
    close->closeBtn->onClick.Invoke();
    EXPECT_EQ(closed, 1);

    // Showing the button early ends the count for good.
    close->StartCount(3);
    // One frame lets the new count begin before it is cut short. The four seconds that follow
    // outlast the count of three, so a count still running after ShowClose would have had time to
    // change what is shown.
    Step();
    close->ShowClose();
    Advance(4.f);
    EXPECT_TRUE(close->closeBtn->gameObject().activeSelf());
    EXPECT_FALSE(close->numCount->gameObject().activeSelf());
}

TEST_F(RedPacketSharedWidgetsTest, SquatScreensMatchTheHeightTallOnesTheWidth) {
    // 0 matches the width and 1 the height. 1080 / 1920 is 0.5625 and gives 0, 1536 / 2048 is 0.75
    // and gives 1, so the switch lies between these two shapes. A screen of no size has no ratio
    // at all and must still give a plain 0.
    EXPECT_EQ(RedPacketCanvasFix::MatchFor({1080, 1920}), 0.f);
    EXPECT_EQ(RedPacketCanvasFix::MatchFor({1536, 2048}), 1.f);
    EXPECT_EQ(RedPacketCanvasFix::MatchFor({0, 0}), 0.f);
}

TEST_F(RedPacketSharedWidgetsTest, TheTurningElementTurnsClockwiseAndWrapsBelowAFullTurn) {
    engine::GameObject* root = engine::Layout::InstantiateText(
        R"({"name": "Spin", "components": [{"component": "RedPacketSelfRotate"}]})");
    ASSERT_NE(root, nullptr);
    auto* spin = root->GetComponent<RedPacketSelfRotate>();
    ASSERT_NE(spin, nullptr);
    Advance(1.f);
    // The rate is 60 degrees a second, and negative is clockwise. The tolerance of 1.5 degrees is
    // 0.025 s of turning, so the check does not hang on the exact number of frames in the second.
    EXPECT_NEAR(spin->rotateCount, -60.f, 1.5f);
    EXPECT_FLOAT_EQ(root->transform().localEulerZ, spin->rotateCount);
    // Seven seconds in all would make -420 degrees. An angle that was only ever added up would
    // fail the lower bound of -360, so passing both bounds means it wrapped.
    Advance(6.f);
    EXPECT_GE(spin->rotateCount, -360.f);
    EXPECT_LT(spin->rotateCount, 0.f);
}

TEST_F(RedPacketSharedWidgetsTest, CircleShapesHaveTheirRimPointsAndTriangles) {
    struct Case {
        float fillPercent;
        bool topRect;
        size_t rim, triangles;
    };
    // Half a disc is an open fan: 15 rim points with a triangle between each pair of neighbours,
    // which makes 14. The two full fills close on their first rim point, so they have as many
    // triangles as points, 30 and 18.
    for (Case c : {Case{0.5f, false, 15, 14}, Case{1.f, false, 30, 30}, Case{1.f, true, 18, 18}}) {
        SCOPED_TRACE(testing::Message() << c.fillPercent << (c.topRect ? " top" : ""));
        engine::GameObject* root = engine::Layout::InstantiateText(R"({
            "name": "Disc", "rect": {"sizeDelta": [100, 100]},
            "components": [{"component": "Image"}, {"component": "RedPacketCircleImage"}]})");
        ASSERT_NE(root, nullptr);
        auto* circle = root->GetComponent<RedPacketCircleImage>();
        circle->fillPercent = c.fillPercent;
        circle->IsTopRect = c.topRect;
        engine::Mesh mesh;
        // The mesh is filled by a direct call, so no canvas or drawn frame is needed. The fill and
        // the top shape must be set before it, since the counts below depend on both.
        circle->ModifyMesh(mesh);
        // One vertex comes before the rim, which is why the first rim point is at index 1 and a
        // half fill ends at index 15. The index count is three for each triangle.
        ASSERT_EQ(mesh.vertices.size(), c.rim + 1);
        EXPECT_EQ(mesh.indices.size(), c.triangles * 3);
        // The rectangle is 100 wide, so the radius is 50 and the rim starts at (50, 0).
        EXPECT_NEAR(mesh.vertices[1].position.x, 50.f, 1e-3);  // first rim point on the right
        EXPECT_NEAR(mesh.vertices[1].position.y, 0.f, 1e-3);
        if (!c.topRect) {
            // Clockwise: the last point of a half fill is at -168 degrees.
            float last = -168.f * 3.14159265f / 180.f;
            // A full disc has 30 points, 12 degrees apart. A half fill keeps 15 of them, and from
            // the first to the last are 14 steps: 14 * 12 = 168, one step short of the half turn.
            if (c.fillPercent == 0.5f) {
                EXPECT_NEAR(mesh.vertices[15].position.x, 50.f * std::cos(last), 1e-3);
                EXPECT_NEAR(mesh.vertices[15].position.y, 50.f * std::sin(last), 1e-3);
            }
        }
        engine::Destroy(root);
    }
}

TEST_F(RedPacketSharedWidgetsTest, AnOwnLayerDrawsTenAboveTheCanvasItLiesIn) {
    engine::GameObject* root = engine::Layout::InstantiateText(R"({
        "name": "Window", "components": [{"component": "Canvas", "sortingOrder": 40}],
        "children": [{"name": "Panel", "children": [
            {"name": "Effect", "components": [{"component": "RedPacketChangeSubCanvas"}]}]}]})");
    ASSERT_NE(root, nullptr);
    engine::GameObject* effect = root->FindChild("Panel/Effect");
    ASSERT_NE(effect, nullptr);
    // The layout gives the effect no Canvas, so the one found here was added by
    // RedPacketChangeSubCanvas itself, already during instantiation.
    auto* canvas = effect->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    // The order is checked only after two frames, while overrideSorting already holds before the
    // first. Panel has no canvas, so the value comes from Window further up: 40 + 10 = 50.
    Step(2);
    EXPECT_EQ(canvas->sortingOrder, 50);
}

TEST_F(RedPacketSharedWidgetsTest, AmountButtonsShowTheirMultipleOfTheGivenAmount) {
    struct Case {
        int id, base;
        std::string shown;
    };
    // The text is the given amount times base / 100. With 20 given, base 300 shows 60 and base 500
    // shows 100. Id 7 has no amount of its own: its base is 0 and it shows 0.
    for (Case c : {Case{0, 100, "20元"}, Case{1, 200, "40元"}, Case{2, 300, "60元"},
                   Case{3, 500, "100元"}, Case{7, 0, "0元"}}) {
        SCOPED_TRACE(c.id);
        engine::GameObject* root = engine::Layout::InstantiateText(R"({
            "name": "Amount", "components": [{"component": "Red1GetCashChoseItem",
                "numText": "Num", "cornBg": "Corn", "choseBg": "Chose", "clickBtn": "Btn"}],
            "children": [{"name": "Num", "components": [{"component": "Text"}]},
                         {"name": "Corn"}, {"name": "Chose"},
                         {"name": "Btn", "components": [{"component": "Image"},
                                                        {"component": "Button"}]}]})");
        ASSERT_NE(root, nullptr);
        auto* item = root->GetComponent<Red1GetCashChoseItem>();
        ASSERT_NE(item, nullptr);
        // -1 is none of the ids used, so a callback that never ran cannot pass for id 0.
        int clicked = -1;
        // Init comes before SetChoseState, because it settles cashNum from the id and the text is
        // a multiple of that. It also takes the callback that the click further down must reach
        // with this very item.
        item->Init(c.id, [&](Red1GetCashChoseItem* it) { clicked = it->id; });
        EXPECT_EQ(item->cashNum, c.base);
        // Of the ids tried here, only 0 shows its corner mark.
        EXPECT_EQ(item->cornBg->activeSelf(), c.id == 0);
        item->SetChoseState(true, 20);
        EXPECT_EQ(item->numText->text, c.shown);
        EXPECT_TRUE(item->choseBg->activeSelf());
        item->clickBtn->onClick.Invoke();
        EXPECT_EQ(clicked, c.id);
        engine::Destroy(root);
    }
}

}  // namespace
}  // namespace red2test
