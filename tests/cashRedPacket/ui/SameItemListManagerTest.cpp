// The recycled list over a headless scroll view: only the rows in view have items, scrolling
// hands the items of rows that left to rows that came in, a jump lands on its row, and a list
// destroyed mid-jump or while its items are pooled leaves nothing dangling.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "cashRedPacket/ui/RedPacketUiComponents.h"
#include "cashRedPacket/ui/SameItemListManager.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/layout/Layout.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "framework/startup/FrameworkComponents.h"

namespace {

using namespace vumo::cashRedPacket;
namespace fs = std::filesystem;

constexpr const char* kRow = "Prefabs/TestListRow";
constexpr const char* kOtherRow = "Prefabs/TestOtherRow";
// RowLayout writes the same 120 into the row's rectangle. Change both together, since the expected
// positions and first rows are worked out from this value.
constexpr float kRowLength = 120;

// A row item that shows its row's index and counts its fills.
class TestListRow : public IListItem {
public:
    // One counter serves both row classes, because TestOtherRow inherits it. SetUp sets it to
    // zero, and tests compare its value before and after a scroll.
    static inline int binds = 0;
    // Runs when an item is given a row to show. The text is written from listData each time, so a
    // reused item that was not filled again would still show its old row.
    void BlindUI() override {
        ++binds;
        engine::GameObject* label = GetObj()->FindChild("Label");
        if (label && listData)
            label->GetComponent<engine::Text>()->text = "row " + std::to_string(listData->index);
    }
};
// Behaves like its base and exists for its type alone. As it is also a TestListRow, telling the
// two apart takes a cast to this class, not to the base.
class TestOtherRow : public TestListRow {};

// The name is used for the object and for its component, so it must be one that SetUp registers
// with the ComponentFactory.
std::string RowLayout(const std::string& name) {
    return R"({"name": ")" + name + R"(", "rect": {"sizeDelta": [400, 120]},
        "components": [{"component": ")" +
           name + R"("}],
        "children": [{"name": "Label", "components": [{"component": "Text"}]}]})";
}

// A canvas with a 400 x 600 view whose list sits on the view.
constexpr const char* kScreen = R"({
    "name": "ListScreen",
    "components": [{"component": "Canvas"}],
    "children": [{
        "name": "View",
        "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                 "anchoredPosition": [0, 60], "sizeDelta": [400, 600]},
        "components": [
            {"component": "Image"},
            {"component": "RectMask2D"},
            {"component": "ScrollRect", "content": "Content", "horizontal": false,
             "movementType": "Unrestricted", "inertia": false},
            {"component": "SameItemListManager", "scrollRect": "/View"}
        ],
        "children": [{"name": "Content", "rect": {"sizeDelta": [400, 0]}}]
    }]})";

class SameItemListManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's directories.
        dir = fs::temp_directory_path() /
              ("rp-list-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "overlay" / "Prefabs");
        // The stream is a temporary, so the file is written out and closed at the end of the
        // statement, before the runtime can read it.
        std::ofstream(dir / "overlay" / "Prefabs" / "TestListRow.layout")
            << RowLayout("TestListRow");
        std::ofstream(dir / "overlay" / "Prefabs" / "TestOtherRow.layout")
            << RowLayout("TestOtherRow");
        // The overlay directory is what makes kRow loadable: "Prefabs/TestListRow" is found as
        // TestListRow.layout in the overlay's Prefabs directory.
        runtime = std::make_unique<engine::Runtime>(
            engine::RuntimeOptions{.headless = true,
                                   .manualClock = true,
                                   .dataDir = (dir / "data").string(),
                                   .overlayDir = (dir / "overlay").string(),
                                   .assetsDir = {}});
        RegisterFrameworkComponents();
        RegisterRedPacketUiComponents();
        engine::ComponentFactory::Register<TestListRow>("TestListRow");
        engine::ComponentFactory::Register<TestOtherRow>("TestOtherRow");
        TestListRow::binds = 0;
    }
    void TearDown() override {
        // The runtime goes first, as its data and overlay directories lie inside the one being
        // deleted.
        runtime.reset();
        fs::remove_all(dir);
    }

    // A list of `rows` rows of `path`, rendered.
    SameItemListManager* MakeList(int rows, const std::string& path = kRow) {
        engine::GameObject* screen = engine::Layout::InstantiateText(kScreen);
        if (!screen) return nullptr;
        auto* list = screen->FindChild("View")->GetComponent<SameItemListManager>();
        // The list needs its view before its rows, and its rows before InitList, which makes the
        // items for those in view. The frame after that has everything in place before a test
        // looks.
        list->InitData(list->scrollRect.Get(), false);
        for (int i = 0; i < rows; ++i)
            list->AddListItem(std::make_shared<ListData>(path, kRowLength));
        list->InitList();
        Step();
        return list;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Step(1.f / 60);
    }
    static engine::RectTransform& Content(SameItemListManager* list) {
        return *list->scrollContent.Get();
    }
    // Scrolls the view's content to `y` and lets the view report it.
    void ScrollTo(SameItemListManager* list, float y) {
        // Nothing calls the list directly here. The view notices the moved content during the
        // frame, and its onValueChanged brings the list to the new place. A larger y is further
        // down the list.
        Content(list).anchoredPosition.y = y;
        Step();
    }
    // Row index shown by each live item under the content, by object id.
    static std::map<uint64_t, int> Shown(SameItemListManager* list) {
        return Shown(list->scrollRect.Get());
    }
    // Object ids are the keys because they tell an item that was reused from one made anew for the
    // same row. An item without data counts as row -1. Taking the view instead of the list lets
    // this work after the list is destroyed.
    static std::map<uint64_t, int> Shown(engine::ScrollRect* scroll) {
        std::map<uint64_t, int> shown;
        for (auto* item : scroll->content.Get()->GetComponentsInChildren<IListItem>())
            shown[item->GetObj()->InstanceId()] = item->listData ? item->listData->index : -1;
        return shown;
    }
    // Two items showing the same row become one entry here, so tests that care also check the
    // number of live items.
    static std::set<int> Rows(const std::map<uint64_t, int>& shown) {
        std::set<int> rows;
        for (auto& [id, row] : shown) rows.insert(row);
        return rows;
    }
    // Both ends are included: Range(0, 6) is seven rows.
    static std::set<int> Range(int from, int to) {
        std::set<int> rows;
        for (int i = from; i <= to; ++i) rows.insert(i);
        return rows;
    }

    fs::path dir;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(SameItemListManagerTest, ShowsOnlyTheRowsInViewAndReusesThemWhenScrolled) {
    SameItemListManager* list = MakeList(30);
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(Content(list).sizeDelta.y, 30 * kRowLength);
    auto first = Shown(list);
    // The window reaches from the scroll position to 600 + 120 = 720 below it, limit included. Row
    // 6 starts at exactly 720 and still counts, which makes seven items.
    EXPECT_EQ(Rows(first), Range(0, 6));  // 600 of view plus one row
    EXPECT_EQ(ListPool::Instance().LiveCount(), 7u);
    for (auto* item : Content(list).gameObject().GetComponentsInChildren<IListItem>()) {
        const int row = item->listData->index;
        EXPECT_FLOAT_EQ(item->GetObj()->transform().anchoredPosition.y, -kRowLength * row);
        EXPECT_EQ(item->GetObj()->name(), std::to_string(row));
        EXPECT_EQ(item->GetObj()->FindChild("Label")->GetComponent<engine::Text>()->text,
                  "row " + std::to_string(row));
    }
    const int bindsBefore = TestListRow::binds;

    // 250 / 120 is a little over 2, so row 2 is the first. The window ends at 250 + 720 = 970, and
    // row 8 starts at 960, just inside.
    ScrollTo(list, 250);
    auto scrolled = Shown(list);
    EXPECT_EQ(list->currFirstItemIndex, 2);
    EXPECT_EQ(Rows(scrolled), Range(2, 8));
    EXPECT_EQ(ListPool::Instance().LiveCount(), 7u) << "no item made for rows 7 and 8";
    // The items of rows 0 and 1 now show rows 7 and 8; the others kept their rows.
    std::set<int> reusedFor;
    for (auto& [id, row] : first)
        if (row <= 1)
            reusedFor.insert(scrolled.at(id));
        else
            EXPECT_EQ(scrolled.at(id), row);
    EXPECT_EQ(reusedFor, (std::set<int>{7, 8}));
    EXPECT_EQ(TestListRow::binds, bindsBefore + 2);  // only the rows that came in

    // The position is 3600 - 600 = 3000, which is the start of row 25. Only five rows are left
    // from there, yet seven items stay alive: the two without a row are kept for reuse, not
    // destroyed.
    ScrollTo(list, 30 * kRowLength - 600);  // the end
    EXPECT_EQ(Rows(Shown(list)), Range(25, 29));
    EXPECT_EQ(ListPool::Instance().LiveCount(), 7u);

    // A drag scrolls back up through the same items.
    ScrollTo(list, 1200);
    engine::GameObject* view = list->scrollRect->content.Get()->parent();
    // Row 10 is first at 1200. Dragging 600 downwards pulls the content back towards its start,
    // and the check asks only for the direction, not for an exact row.
    ASSERT_TRUE(runtime->ui().Drag(view, {0, -600}, 5));
    Step(3);
    EXPECT_LT(list->currFirstItemIndex, 10);
    EXPECT_EQ(ListPool::Instance().LiveCount(), 7u);
}

TEST_F(SameItemListManagerTest, AJumpLandsOnItsRowAfterAShortWait) {
    SameItemListManager* list = MakeList(30);
    ASSERT_NE(list, nullptr);
    list->JumpOneColumn(14);
    // The content moves at once, but the items follow only after the jump's wait. Three frames are
    // 0.05 s, enough to pass it.
    EXPECT_FLOAT_EQ(Content(list).anchoredPosition.y, 14 * kRowLength);
    Step(3);  // past 0.02 s
    EXPECT_EQ(list->currFirstItemIndex, 14);
    EXPECT_EQ(Rows(Shown(list)), Range(14, 20));

    list->JumpOneColumn(-1);  // counts from the end
    EXPECT_FLOAT_EQ(Content(list).anchoredPosition.y, 29 * kRowLength);
    // This jump starts while the wait of the one before is still pending. The two must not disturb
    // each other, and the rows are checked once both waits are over.
    list->JumpOneColumn(99);  // limited to the last row
    EXPECT_FLOAT_EQ(Content(list).anchoredPosition.y, 29 * kRowLength);
    Step(3);
    // At 3480 only row 29 is left in view. The view's "Unrestricted" movement lets the content
    // stay there; a view that held its content within bounds would pull it back to 3000.
    EXPECT_EQ(Rows(Shown(list)), Range(29, 29));
}

TEST_F(SameItemListManagerTest, DestroyingTheListMidJumpIsSafe) {
    SameItemListManager* list = MakeList(30);
    ASSERT_NE(list, nullptr);
    engine::ScrollRect* scroll = list->scrollRect.Get();
    const int listeners = scroll->onValueChanged.listenerCount();
    // Taken before the list is destroyed, because Content() reads the list. The content belongs to
    // the view and lives on.
    engine::RectTransform& content = Content(list);
    list->JumpOneColumn(14);
    // Only the component is destroyed, in the middle of its wait. The pending jump must not touch
    // the list once it has gone.
    engine::Destroy(list);  // the view stays
    Step(5);                // the jump's wait ends after the list has gone
    // The list takes off its own listener and leaves the others. Had it stayed, the scroll below
    // would call into a destroyed list.
    EXPECT_EQ(scroll->onValueChanged.listenerCount(), listeners - 1);
    content.anchoredPosition.y = 600;  // scrolling the orphaned view reaches no list
    Step(2);
    // The items are children of the content, so they stay with the view when only the list goes.
    EXPECT_EQ(Shown(scroll).size(), 7u);
}

TEST_F(SameItemListManagerTest, AWindowClosedMidJumpTakesItsItemsAndThePoolHandsOutNoDeadOnes) {
    SameItemListManager* list = MakeList(30);
    ASSERT_NE(list, nullptr);
    // Sending the items through the pool and back makes sure that the pool has dealt with the very
    // items that are about to be destroyed with the window.
    list->ClearList();  // all seven to the pool
    list->InitList();   // and back
    ScrollTo(list, 250);
    list->JumpOneColumn(14);
    engine::GameObject* screen = &list->gameObject();
    while (screen->parent()) screen = screen->parent();
    engine::Destroy(screen);
    Step(5);
    // Unlike pooled items, those in use lie under the window's content and are destroyed with it.
    // The pool must stop counting them.
    EXPECT_EQ(ListPool::Instance().LiveCount(), 0u);

    // A new list gets fresh items, all alive under its own content.
    SameItemListManager* again = MakeList(30);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Rows(Shown(again)), Range(0, 6));
    for (auto& handle : again->listItems) {
        // A pool that handed out an item of the closed window would leave an empty handle here, or
        // an item under another parent.
        ASSERT_TRUE(handle.Get());
        EXPECT_TRUE(handle.Get()->GetObj()->IsChildOf(&Content(again).gameObject()));
    }
}

TEST_F(SameItemListManagerTest, PooledItemsOutliveTheirListAndServeTheNext) {
    SameItemListManager* list = MakeList(10);
    ASSERT_NE(list, nullptr);
    std::set<uint64_t> made;
    for (auto& [id, row] : Shown(list)) made.insert(id);
    list->ClearList();
    // Items in the pool are switched off and moved under an object named "Pool". That takes them
    // out of the window, so destroying the window below cannot take them along.
    for (auto& handle : ListPool::Instance().listPool) {
        ASSERT_TRUE(handle.Get());
        EXPECT_TRUE(handle.Get()->isInPool);
        EXPECT_FALSE(handle.Get()->GetObj()->activeSelf());
        EXPECT_EQ(handle.Get()->GetObj()->parent()->name(), "Pool");
    }
    engine::GameObject* screen = &list->gameObject();
    while (screen->parent()) screen = screen->parent();
    engine::Destroy(screen);
    Step();

    SameItemListManager* next = MakeList(10);
    ASSERT_NE(next, nullptr);
    std::set<uint64_t> reused;
    for (auto& [id, row] : Shown(next)) reused.insert(id);
    // Equal sets mean that the second list used exactly the objects of the first and that none was
    // made or left over.
    EXPECT_EQ(reused, made);
}

TEST_F(SameItemListManagerTest, TwoListsWithDifferentItemsNeverExchangeItems) {
    SameItemListManager* rows = MakeList(10, kRow);
    SameItemListManager* others = MakeList(10, kOtherRow);
    ASSERT_TRUE(rows && others);
    // Fills the pool with items of the wrong kind just before the other list asks for some. The
    // scroll to 300 then makes that list exchange rows while they still lie there.
    rows->ClearList();
    others->InitList();
    ScrollTo(others, 300);
    for (auto* item : Content(others).gameObject().GetComponentsInChildren<IListItem>()) {
        EXPECT_NE(dynamic_cast<TestOtherRow*>(item), nullptr);
        EXPECT_EQ(item->loadPath, kOtherRow);
    }
    // The other way round: the first list takes its items back and must get none of the second
    // list's.
    rows->InitList();
    for (auto* item : Content(rows).gameObject().GetComponentsInChildren<IListItem>())
        EXPECT_EQ(dynamic_cast<TestOtherRow*>(item), nullptr);
}

TEST_F(SameItemListManagerTest, RemovingARowRenumbersTheRestAndClosesTheGap) {
    SameItemListManager* list = MakeList(10);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list->listDatas[size_t(i)]->index, i);
    // Rows 4 to 9 move up to 3 to 8, and the content shrinks from 1200 to 1080. No frame runs
    // before the checks, so RemoveListItem itself must have moved the items and filled the view
    // again.
    list->RemoveListItem(3);
    list->RemoveListItem(50);  // ignored
    ASSERT_EQ(list->listDatas.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(list->listDatas[size_t(i)]->index, i);
    EXPECT_FLOAT_EQ(Content(list).sizeDelta.y, 9 * kRowLength);
    for (auto* item : Content(list).gameObject().GetComponentsInChildren<IListItem>())
        EXPECT_FLOAT_EQ(item->GetObj()->transform().anchoredPosition.y,
                        -kRowLength * item->listData->index);
    EXPECT_EQ(Rows(Shown(list)), Range(0, 6));

    while (!list->listDatas.empty()) list->RemoveListItem(0);
    // Removing row 0 over and over works because the rest are renumbered each time. The last
    // removal must leave no item behind under the content.
    EXPECT_TRUE(Shown(list).empty());
}

TEST_F(SameItemListManagerTest, RowsOfSeveralItemsSitSideBySide) {
    engine::GameObject* screen = engine::Layout::InstantiateText(kScreen);
    ASSERT_NE(screen, nullptr);
    auto* list = screen->FindChild("View")->GetComponent<SameItemListManager>();
    // The number of items side by side and the gap between them are set before InitData and before
    // any row is added, so the whole layout is made with them.
    list->sameItemCount = 3;
    list->sameItemDis = 10;
    list->InitData(list->scrollRect.Get(), false);
    for (int i = 0; i < 30; ++i)
        list->AddListItem(std::make_shared<ListData>(kRow, kRowLength, 120.f));
    list->InitList();
    // 30 items, three to a row, make 10 rows and a height of 1200.
    EXPECT_FLOAT_EQ(Content(list).sizeDelta.y, 10 * kRowLength);
    for (auto* item : Content(list).gameObject().GetComponentsInChildren<IListItem>()) {
        const int index = item->listData->index;
        const engine::Vec2 at = item->GetObj()->transform().anchoredPosition;
        // Columns are 120 + 10 = 130 apart. Item 4, for example, is in column 1 of row 1 and sits
        // at (130, -120).
        EXPECT_FLOAT_EQ(at.x, 130.f * float(index % 3)) << index;
        EXPECT_FLOAT_EQ(at.y, -kRowLength * float(index / 3)) << index;
    }
    ScrollTo(list, 250);
    // The index counts items, not rows: at 250 the first row in view is row 2, and its first item
    // is 2 * 3 = 6.
    EXPECT_EQ(list->currFirstItemIndex, 6);
}

TEST_F(SameItemListManagerTest, ARowLooksUpComponentsOnItsObjectOnce) {
    ListData data("Prefabs/Any", 50);
    // Asking before the row has its object must give null, and must not be remembered: the same
    // name finds the label once listObj is set.
    EXPECT_EQ(data.AddUIToDic("label", "Text", "Label"), nullptr);  // no object yet
    engine::GameObject* row = engine::Layout::InstantiateText(
        R"({"name": "Row", "children": [{"name": "Label", "components": [{"component": "Text"}]}]})");
    data.listObj = row;
    engine::Component* label = data.AddUIToDic("label", "Text", "Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label, row->FindChild("Label")->GetComponent<engine::Text>());
    // The name alone decides. "label" gives back the Text found first although an Image is asked
    // for now, while a new name is really looked up and gives null, as the row has no Image.
    EXPECT_EQ(data.AddUIToDic("label", "Image", ""), label);  // remembered by name
    EXPECT_EQ(data.AddUIToDic("missing", "Image", ""), nullptr);
}

}  // namespace
