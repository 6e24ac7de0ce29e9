#pragma once
// A recycled list over a scroll view whose rows all have the same length: only the rows in
// view (and one more) have a live item; items that leave the view go back to a process-wide
// pool, keyed by the layout they were built from, and come back for rows that enter it.
//
//   SameItemListManager* list = SameItemListManager::AttachTo(*scroll);
//   for (auto& record : records)
//       list->AddListItem(std::make_shared<ListData>("Prefabs/Red2CashRecordListItem", 120.f));
//   list->InitList();
//
// The list is a component: its scroll listener and its jump routine end with it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace vumo::cashRedPacket {

// One row: its extent along the scroll axis and the layout of the item that shows it.
class ListData {
public:
    ListData(std::string loadPath, float length);
    ListData(std::string loadPath, float length, float otherLength);
    virtual ~ListData() = default;

    float length = 0;
    std::string loadPath;
    int index = 0;                               // position in the list, set when added
    float otherLength = 0;                       // extent of one item across the scroll axis
    engine::Handle<engine::GameObject> listObj;  // components are looked up on it
    std::map<std::string, engine::Handle<engine::Component>> UIDic;

    // The component registered as `typeName` on `listObj` (or its child at `path`), looked up
    // the first time `name` is asked for; null without a `listObj` or such a component.
    engine::Component* AddUIToDic(const std::string& name, const std::string& typeName,
                                  const std::string& path = {});
};

// The component of a row item. The pool and the list reach items through weak handles only.
class IListItem : public engine::Component {
public:
    engine::GameObject* GetObj() { return &gameObject(); }
    std::shared_ptr<ListData> listData;
    bool isInPool = false;
    // The layout the item was built from; the pool matches on it.
    std::string loadPath;
    // Fills the item's controls from its row.
    virtual void BlindUI() = 0;
};

// The process-wide pool of row items.
class ListPool {
public:
    static ListPool& Instance();

    // The most recently made pooled item of `path` (a new one when none), shown and marked in
    // use; null (logged) when the layout is missing or carries no IListItem.
    IListItem* GetItemByType(const std::string& path);
    IListItem* CreateItem(const std::string& path);
    // Hides the item under "Pool" for reuse.
    void RecycleItem(IListItem* item);
    static void ShowHideObj(engine::GameObject* obj, bool show);

    // Live items ever made (for tests and diagnostics).
    size_t LiveCount();

    // Every item ever made, in creation order; destroyed ones are pruned.
    std::vector<engine::Handle<IListItem>> listPool;
    // Whether each item layout exists (checked once per path; the layouts themselves are
    // parsed once by the layout loader).
    std::map<std::string, bool> loadObjectsPool;

private:
    engine::GameObject* PoolObject();
    void Prune();
    engine::Handle<engine::GameObject> pool_;
};

class SameItemListManager : public engine::Component {
public:
    // The view; InitData binds it when the layout has not.
    engine::OptionalRef<engine::ScrollRect> scrollRect;
    std::vector<std::shared_ptr<ListData>> listDatas;
    std::vector<engine::Handle<IListItem>> listItems;  // the items now shown
    int currFirstItemIndex = 0;
    float currListOffset = 0;
    int sameItemCount = 1;  // items per row
    float sameItemDis = 0;  // extra gap between items of a row
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::RectTransform> scrollContent;
    bool isHorizontal = false;
    bool isRewind = false;

    // Binds to the view: anchors its content and follows its scrolling.
    void InitData(engine::ScrollRect* rect, bool rewind);
    // The list on the view's object (added when there is none), bound to the view with
    // `itemsPerRow` items a row.
    static SameItemListManager* AttachTo(engine::ScrollRect& view, int itemsPerRow = 1);
    // Appends a row, indexed by its position.
    void AddListItem(std::shared_ptr<ListData> data);
    // Removes a row (an index beyond the rows is ignored) and renders again.
    void RemoveListItem(int index);
    // Sizes the content and shows the rows in view.
    void InitList();
    // Refills every shown item from its row.
    void RenderListData();
    void ClearList();
    void ClearPartList(int startIndex, int overIndex);
    void ClearData();
    void ClearContent();
    // Scrolls so that the row of `index` comes first (a negative index counts from the end).
    void JumpOneColumn(int index);
    // Sets the position for `index` at the end of the frame, without the bounds check.
    void jumpPos(int index);

    int GetListLastIndex() const;
    void CalculateContentSize();
    void RenderList();
    void CheckIsOutBounds();
    void SetRectTransform(engine::RectTransform& rt) const;

    void Reflect(engine::FieldVisitor& v) override;
    void OnDestroy() override;

private:
    float RowLength() const;  // every row is as long as the first
    int RowCount() const;
    float ViewExtent() const;
    void Recycle(IListItem* item);
    void Place(IListItem& item, int slot, float offset) const;
    float JumpPosition(int index, int& clamped) const;
    void SetContentPosition(float along);
    engine::Routine JumpRoutine(int index);
    engine::Routine JumpPosRoutine(int index);
    void Unhook();

    engine::Handle<engine::ScrollRect> hooked_;
    int scrollListener_ = 0;
    engine::RoutineHandle jump_;
};

}  // namespace vumo::cashRedPacket
