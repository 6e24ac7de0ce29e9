/*
 * Shows long lists in a scroll view with items for just the rows in or near view. ListData
 * describes an entry, ListPool makes, lends and takes back the item objects, and
 * SameItemListManager decides which entries get one. The usual path is InitData, AddListItem for
 * each entry, then InitList; after that the scroll listener calls CheckIsOutBounds, which moves
 * currFirstItemIndex and has RenderList recycle and place items. The pool is shared by all lists,
 * so an item may serve different lists in turn.
 */
#include "cashRedPacket/ui/SameItemListManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/layout/Layout.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"

namespace vumo::cashRedPacket {

// ---- ListData ----

ListData::ListData(std::string loadPath, float length)
    : length(length), loadPath(std::move(loadPath)) {}

ListData::ListData(std::string loadPath, float length, float otherLength)
    : length(length), loadPath(std::move(loadPath)), otherLength(otherLength) {}

engine::Component* ListData::AddUIToDic(const std::string& name, const std::string& typeName,
                                        const std::string& path) {
    engine::GameObject* root = listObj.Get();
    if (!root) return nullptr;
    // The name alone is the key: once it is stored, typeName and path are ignored. A failed search
    // is stored as an empty handle, so it is not repeated.
    if (auto it = UIDic.find(name); it != UIDic.end()) return it->second.Get();
    engine::GameObject* target = path.empty() ? root : root->FindChild(path);
    engine::Component* found = nullptr;
    if (target)
        for (const auto& component : target->components())
            if (!component->IsDestroying() && component->TypeName() == typeName) {
                found = component.get();
                break;
            }
    UIDic[name] = engine::Handle<engine::Component>(found);
    return found;
}

// ---- ListPool ----

ListPool& ListPool::Instance() {
    static ListPool pool;
    return pool;
}

engine::GameObject* ListPool::PoolObject() {
    if (engine::GameObject* kept = pool_.Get(); kept && !kept->IsDestroying()) return kept;
    engine::GameObject* made = engine::GameObject::Create("Pool");
    engine::DontDestroyOnLoad(made);
    pool_ = made;
    return made;
}

namespace {

// Gone, or going at the end of this frame (itself or an object above it).
bool Doomed(const IListItem* item) {
    if (!item || item->IsDestroying()) return true;
    for (const engine::GameObject* at = &item->gameObject(); at; at = at->parent())
        if (at->IsDestroying()) return true;
    return false;
}

}  // namespace

// Must run before code that dereferences the handles, as GetItemByType does without a null test.
void ListPool::Prune() {
    std::erase_if(listPool, [](const engine::Handle<IListItem>& h) { return Doomed(h.Get()); });
}

size_t ListPool::LiveCount() {
    Prune();
    return listPool.size();
}

IListItem* ListPool::GetItemByType(const std::string& path) {
    Prune();
    IListItem* chosen = nullptr;
    // listPool holds lent items as well as idle ones, so isInPool decides; the search starts at
    // the newest.
    for (auto it = listPool.rbegin(); it != listPool.rend() && !chosen; ++it) {
        IListItem* item = it->Get();
        if (item->isInPool && item->loadPath == path) chosen = item;
    }
    if (!chosen) chosen = CreateItem(path);
    if (!chosen) return nullptr;
    chosen->isInPool = false;
    ShowHideObj(chosen->GetObj(), true);
    return chosen;
}

IListItem* ListPool::CreateItem(const std::string& path) {
    // A layout found once is kept as found; a miss is asked again next time.
    if (!loadObjectsPool[path] && !(loadObjectsPool[path] = engine::Resources::Exists(path))) {
        engine::Log::Error(engine::Str("list item layout missing: ", path));
        return nullptr;
    }
    engine::GameObject* copy = engine::Layout::Instantiate(path, PoolObject());
    IListItem* item = copy ? copy->GetComponent<IListItem>() : nullptr;
    if (!item) {
        engine::Log::Error(engine::Str("list item layout without a list item: ", path));
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    item->loadPath = path;
    listPool.emplace_back(item);
    ShowHideObj(copy, false);
    return item;
}

void ListPool::RecycleItem(IListItem* item) {
    // A dying item is not taken back; Prune drops its handle later.
    if (Doomed(item)) return;
    item->isInPool = true;
    ShowHideObj(item->GetObj(), false);
    item->GetObj()->SetParent(PoolObject(), false);
}

void ListPool::ShowHideObj(engine::GameObject* obj, bool show) {
    if (obj) obj->SetActive(show);
}

// ---- SameItemListManager ----

void SameItemListManager::Reflect(engine::FieldVisitor& v) {
    v.Field("scrollRect", scrollRect);
    v.Field("sameItemCount", sameItemCount);
    v.Field("sameItemDis", sameItemDis);
    v.Field("isRewind", isRewind);
}

// Reuses a list already on the view, so attaching twice does not stack components; the rewind flag
// is set to false each time.
SameItemListManager* SameItemListManager::AttachTo(engine::ScrollRect& view, int itemsPerRow) {
    auto* list = view.gameObject().GetComponent<SameItemListManager>();
    if (!list) list = view.gameObject().AddComponent<SameItemListManager>();
    list->sameItemCount = itemsPerRow;
    list->InitData(&view, false);
    return list;
}

void SameItemListManager::InitData(engine::ScrollRect* rect, bool rewind) {
    // Comes first so that a second InitData does not leave the old listener on its view.
    Unhook();
    isRewind = rewind;
    listDatas.clear();
    listItems.clear();
    if (!rect) {
        engine::Log::Error("SameItemListManager: no scroll view");
        return;
    }
    scrollRect.Bind(&rect->gameObject());
    // A view that scrolls both ways is treated as vertical.
    isHorizontal = rect->horizontal && !rect->vertical;
    rectTransform = &rect->transform();
    engine::GameObject* content = rect->content.Get();
    scrollContent = content ? &content->transform() : nullptr;
    if (!scrollContent) {
        engine::Log::Error("SameItemListManager: the scroll view has no content");
        return;
    }
    SetRectTransform(*scrollContent);
    hooked_ = rect;
    // The view can outlive this list, so the listener holds a handle and does nothing once the
    // list is gone.
    scrollListener_ = rect->onValueChanged.AddListener(
        [self = engine::Handle<SameItemListManager>(this)](engine::Vec2) {
            if (SameItemListManager* list = self.Get()) list->CheckIsOutBounds();
        });
    engine::LayoutRebuilder::ForceRebuild(*scrollContent);
}

void SameItemListManager::Unhook() {
    if (engine::ScrollRect* rect = hooked_.Get())
        rect->onValueChanged.RemoveListener(scrollListener_);
    hooked_.Reset();
    scrollListener_ = 0;
}

void SameItemListManager::OnDestroy() {
    // The routines end with the component; the view may outlive the list.
    Unhook();
}

// Pivot and anchors go to the top left for a vertical list running downwards, otherwise to the
// bottom left. Content and items share this corner, which Place relies on for its offsets.
void SameItemListManager::SetRectTransform(engine::RectTransform& rt) const {
    const float a = !isHorizontal && !isRewind ? 1.f : 0.f;
    rt.pivot = {0, a};
    rt.anchorMin = {0, a};
    rt.anchorMax = {0, a};
}

void SameItemListManager::AddListItem(std::shared_ptr<ListData> data) {
    if (!data) return;
    // Each entry's index equals its position in listDatas; RenderList and ClearPartList depend on
    // that, so removal renumbers the entries behind the gap.
    data->index = int(listDatas.size());
    listDatas.push_back(std::move(data));
}

void SameItemListManager::RemoveListItem(int index) {
    if (index < 0 || index >= int(listDatas.size())) return;
    listDatas.erase(listDatas.begin() + index);
    for (size_t i = size_t(index); i < listDatas.size(); ++i) listDatas[i]->index = int(i);
    if (listDatas.empty()) {
        ClearList();
        // CalculateContentSize returns early on an empty list, so the size is zeroed here.
        if (engine::RectTransform* content = scrollContent.Get()) content->sizeDelta = {0, 0};
        return;
    }
    CalculateContentSize();
    RenderList();
}

void SameItemListManager::InitList() {
    if (listDatas.empty()) {
        engine::Log::Warning("SameItemListManager: a list without rows");
        ClearList();
        return;
    }
    // Has to precede RenderList, which starts placing at the currListOffset set here.
    CalculateContentSize();
    RenderList();
}

float SameItemListManager::RowLength() const {
    // The first entry's length stands for every row, so the entries of a list need equal lengths.
    return listDatas.empty() ? 0.f : listDatas[0]->length;
}

int SameItemListManager::RowCount() const {
    const int perRow = std::max(1, sameItemCount);
    // Rounds up: 7 entries at 3 per row give (7 + 2) / 3 = 3 rows.
    return (int(listDatas.size()) + perRow - 1) / perRow;
}

float SameItemListManager::ViewExtent() const {
    engine::RectTransform* view = rectTransform.Get();
    if (!view) return 0;
    const engine::Vec2 size = view->size();
    return isHorizontal ? size.x : size.y;
}

void SameItemListManager::CalculateContentSize() {
    engine::RectTransform* content = scrollContent.Get();
    if (!content || listDatas.empty()) return;
    const float total = RowLength() * float(RowCount());
    content->sizeDelta = isHorizontal ? engine::Vec2{total, 0} : engine::Vec2{0, total};
    // Items are placed in the content's own space: the first shown row starts here.
    currListOffset = RowLength() * float(currFirstItemIndex / std::max(1, sameItemCount));
}

// Gives the last index to show, inclusive, with spare rows for one that is partly scrolled out.
// For a view of 500, length 200, one per row and first index 0: need is 700, rows is 4, and the
// result is 4, so five items, or fewer if the list ends sooner.
int SameItemListManager::GetListLastIndex() const {
    if (listDatas.empty()) return -1;
    const float length = RowLength();
    const int first = std::clamp(currFirstItemIndex, 0, int(listDatas.size()) - 1);
    const float need = ViewExtent() + listDatas[size_t(first)]->length;
    // A row without length cannot fill the view: show one row.
    int rows = length > 0 ? std::max(1, int(std::ceil(need / length))) : 1;
    rows = std::min(rows, RowCount());
    const int last = currFirstItemIndex + rows * std::max(1, sameItemCount);
    return std::min(last, int(listDatas.size()) - 1);
}

void SameItemListManager::Recycle(IListItem* item) {
    if (!item) return;
    // Lets go of the entry, so an idle item neither keeps it alive nor passes for its display.
    item->listData.reset();
    ListPool::Instance().RecycleItem(item);
}

void SameItemListManager::Place(IListItem& item, int slot, float offset) const {
    const float across = item.listData ? item.listData->otherLength * float(slot) : 0.f;
    // The slot is the place across the row: with otherLength 300 and sameItemDis 20, slot 2 lies
    // at 600 + 40 = 640.
    const float q = across + sameItemDis * float(slot);
    engine::RectTransform& rt = item.GetObj()->transform();
    SetRectTransform(rt);
    if (isHorizontal)
        rt.anchoredPosition = {offset, q};
    else if (isRewind)
        rt.anchoredPosition = {q, offset};
    else
        rt.anchoredPosition = {q, -offset};
}

void SameItemListManager::RenderList() {
    engine::RectTransform* content = scrollContent.Get();
    if (!content || listDatas.empty()) return;
    const int last = GetListLastIndex();
    const int first = currFirstItemIndex;
    // The index alone is not enough: a removed entry still carries its old index, which another
    // entry may now hold, so the pointer is compared too.
    auto inView = [&](const std::shared_ptr<ListData>& row) {
        return row && row->index >= first && row->index <= last &&
               size_t(row->index) < listDatas.size() && listDatas[size_t(row->index)] == row;
    };
    // Items of rows that left the view (or the list) go back to the pool.
    std::vector<engine::Handle<IListItem>> kept;
    for (const auto& handle : listItems) {
        IListItem* item = handle.Get();
        if (Doomed(item)) continue;
        if (inView(item->listData))
            kept.push_back(handle);
        else
            Recycle(item);
    }
    listItems = std::move(kept);

    const int perRow = std::max(1, sameItemCount);
    float offset = currListOffset;
    int slot = 0;
    // Walks the entries in view and fills a row slot by slot before the offset moves on. An entry
    // that already has an item is only moved and not bound again; the others get one from the
    // pool.
    for (int i = std::max(0, first); i <= last; ++i) {
        const std::shared_ptr<ListData>& row = listDatas[size_t(i)];
        auto shown = std::find_if(listItems.begin(), listItems.end(), [&](const auto& h) {
            return h.Get() && h.Get()->listData == row;
        });
        if (shown != listItems.end()) {
            // Kept as it is; only its place follows its row (rows move up when one is removed).
            Place(*shown->Get(), slot, offset);
        } else if (IListItem* item = ListPool::Instance().GetItemByType(row->loadPath)) {
            // Set before Place and BlindUI: Place reads otherLength from it, and the item can find
            // its entry when it is bound.
            item->listData = row;
            item->GetObj()->SetParent(&content->gameObject(), false);
            Place(*item, slot, offset);
            listItems.emplace_back(item);
            item->BlindUI();
            item->GetObj()->SetName(std::to_string(i));
        }
        if (++slot >= perRow) {
            slot = 0;
            offset += row->length;
        }
    }
}

// Binds the shown items again without moving them, for entries whose contents changed while the
// list itself did not.
void SameItemListManager::RenderListData() {
    for (const auto& handle : listItems)
        if (IListItem* item = handle.Get()) item->BlindUI();
}

void SameItemListManager::ClearList() {
    for (const auto& handle : listItems) Recycle(handle.Get());
    listItems.clear();
}

// Keeps the items with an index from startIndex to overIndex, both included, and recycles those
// outside. With 2 and 4, items 2, 3 and 4 stay. An item without an entry counts as -1.
void SameItemListManager::ClearPartList(int startIndex, int overIndex) {
    std::vector<engine::Handle<IListItem>> kept;
    for (const auto& handle : listItems) {
        IListItem* item = handle.Get();
        if (!item) continue;
        const int index = item->listData ? item->listData->index : -1;
        if (index < startIndex || index > overIndex)
            Recycle(item);
        else
            kept.push_back(handle);
    }
    listItems = std::move(kept);
}

// Drops the entries only; items on screen stay until ClearList or the next InitList.
void SameItemListManager::ClearData() {
    listDatas.clear();
}

void SameItemListManager::SetContentPosition(float along) {
    engine::RectTransform* content = scrollContent.Get();
    if (!content) return;
    if (isHorizontal)
        content->anchoredPosition.x = along;
    else
        content->anchoredPosition.y = along;
}

// Puts the list back to its start. InitData, ClearList and ClearData leave the first index and the
// scroll position as they are.
void SameItemListManager::ClearContent() {
    currFirstItemIndex = 0;
    currListOffset = 0;
    SetContentPosition(0);
}

// Finds the first row whose far edge lies beyond the scrolled distance. With length 200, three per
// row and 450 scrolled, row 2 ends at 600, so the first index becomes 6 and the offset 600 - 200 =
// 400.
void SameItemListManager::CheckIsOutBounds() {
    engine::RectTransform* content = scrollContent.Get();
    const float length = RowLength();
    if (!content || listDatas.empty() || length <= 0) return;
    // Makes the distance grow towards the end of the list: a horizontal content moves to negative
    // x, and a rewound vertical one to negative y.
    float s = isHorizontal ? -content->anchoredPosition.x : content->anchoredPosition.y;
    if (!isHorizontal && isRewind) s = -s;
    const int rows = RowCount();
    int row = -1;
    for (int b = 0; b < rows; ++b)
        if (length * float(b + 1) > s) {
            row = b;
            break;
        }
    const int perRow = std::max(1, sameItemCount);
    // No row is found when scrolled past the end, and the items then stay. Leaving when the first
    // index is unchanged spares a render on every small scroll step.
    if (row < 0 || perRow * row == currFirstItemIndex) return;
    currFirstItemIndex = perRow * row;
    currListOffset = length * float(row + 1) - listDatas[size_t(currFirstItemIndex)]->length;
    RenderList();
}

// A negative index counts from the end and the result is clamped: with 10 entries, -1 becomes 9.
// At three per row and length 200 that is row 3, or 600 along, with the sign set by direction and
// rewind.
float SameItemListManager::JumpPosition(int index, int& clamped) const {
    const int count = int(listDatas.size());
    if (index < 0) index += count;
    clamped = std::clamp(index, 0, std::max(0, count - 1));
    const float along = RowLength() * float(clamped / std::max(1, sameItemCount));
    if (isHorizontal) return isRewind ? along : -along;
    return isRewind ? -along : along;
}

void SameItemListManager::JumpOneColumn(int index) {
    if (listDatas.empty() || !scrollContent) return;
    int clamped = 0;
    const float along = JumpPosition(index, clamped);
    engine::LayoutRebuilder::ForceRebuild(*scrollContent);
    SetContentPosition(along);
    // Both kinds of jump share jump_, so a new one cancels one still waiting.
    StopRoutine(jump_);
    jump_ = StartRoutine(JumpRoutine(clamped), "SameItemListManager.JumpOneColumn");
}

engine::Routine SameItemListManager::JumpRoutine(int index) {
    co_await engine::WaitRealSeconds{0.02f};
    // Renders the rows at the new position directly, without waiting for a scroll event.
    CheckIsOutBounds();
    if (engine::RectTransform* content = scrollContent.Get())
        engine::Log::Info(engine::Str("list jumped to row ", index, " at ",
                                      content->anchoredPosition.x, ",",
                                      content->anchoredPosition.y));
}

// Unlike JumpOneColumn, moves the content only at the end of the frame and renders nothing itself;
// new rows appear when CheckIsOutBounds next runs.
void SameItemListManager::jumpPos(int index) {
    if (listDatas.empty() || !scrollContent) return;
    StopRoutine(jump_);
    jump_ = StartRoutine(JumpPosRoutine(index), "SameItemListManager.jumpPos");
}

engine::Routine SameItemListManager::JumpPosRoutine(int index) {
    if (engine::RectTransform* content = scrollContent.Get())
        engine::LayoutRebuilder::ForceRebuild(*content);
    co_await engine::EndOfFrame{};
    // Worked out after the wait, so entries added or removed meanwhile are counted; if the list
    // was emptied, the position is 0.
    int clamped = 0;
    SetContentPosition(JumpPosition(index, clamped));
}

}  // namespace vumo::cashRedPacket
