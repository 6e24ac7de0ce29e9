/*
 * OpenControl prepares the scroll view, clones a small set of row objects and lets Layout assign
 * them to consecutive data indices. Scrolling or moving the bar leads back to Layout, which shifts
 * the set when the first visible index changes and refills each row through the callback. `first_`
 * is the data index of the first row object, and -1 before anything is laid out. `syncing_` breaks
 * the loop between the view's and the bar's change events.
 */
#include "framework/gameui/UIScrollControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

void UIScrollControl::Reflect(engine::FieldVisitor& v) {
    v.Field("isUp", isUp);
    v.Field("scrollbar", scrollbar);
}

// Succeeds once and then returns early, so the listeners are added a single time. After a failure
// `prepared_` stays false and the next open tries again.
bool UIScrollControl::Prepare() {
    if (prepared_) return true;
    auto* scroll = GetComponent<engine::ScrollRect>();
    if (!scroll || !scroll->content.Get()) {
        engine::Log::Error("ScrollRect组件错误");
        return false;
    }
    prepared_ = true;
    scroll_ = engine::Handle<engine::ScrollRect>(scroll);
    engine::RectTransform& content = scroll->content.Get()->transform();
    // Taken before SetContentHeight changes the content; it later serves as the minimum height and
    // the default visible height.
    initialHeight_ = content.rect().height;
    startPosition_ = content.anchoredPosition;
    // The listeners hold a handle rather than `this`, so an event arriving after this component is
    // destroyed does nothing.
    engine::Handle<UIScrollControl> self(this);
    scroll->onValueChanged.AddListener([self](engine::Vec2) {
        if (self) self->OnViewChanged();
    });
    if (auto* bar = scrollbar.Get()) {
        bar_ = engine::Handle<engine::Scrollbar>(bar);
        bar->onValueChanged.AddListener([self](float value) {
            if (self) self->OnBarChanged(value);
        });
    }
    return true;
}

void UIScrollControl::SetContentHeight() {
    engine::RectTransform& content = scroll_->content.Get()->transform();
    // The content never gets shorter than it was at first: 3 rows of 100 in an initial height of
    // 500 keep 500, while 20 rows give 2000.
    content.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                      std::max(float(totalCount_) * rowHeight_, initialHeight_));
}

// This overload also sizes the content and returns it to its start; the one with `visibleHeight`
// leaves both as they are.
void UIScrollControl::OpenControl(engine::GameObject* temp, int count, float rowHeight,
                                  RefreshCallback refresh) {
    if (!Prepare()) return;
    Clear();
    totalCount_ = count;
    rowHeight_ = rowHeight;
    if (count > 0 && rowHeight > 0) SetContentHeight();
    // The list starts at its top (its bottom when it runs upward), where the layout put it.
    scroll_->StopMovement();
    scroll_->content.Get()->transform().anchoredPosition = startPosition_;
    OpenControl(temp, count, rowHeight, initialHeight_, std::move(refresh));
}

void UIScrollControl::OpenControl(engine::GameObject* temp, int count, float rowHeight,
                                  float visibleHeight, RefreshCallback refresh) {
    if (!Prepare()) return;
    if (!temp) {
        engine::Log::Error("参数有误,_temp_obj == null");
        return;
    }
    if (count <= 0 || rowHeight <= 0 || visibleHeight <= 0) {
        if (bar_) bar_->gameObject().SetActive(false);
        engine::Log::Error(
            engine::Format("参数有误,_totall_count:{0} _rect_high:{1} _show_area_high:{2}", count,
                           rowHeight, visibleHeight));
        return;
    }
    if (!rows_.empty()) Clear();
    if (bar_) bar_->gameObject().SetActive(true);
    totalCount_ = count;
    rowHeight_ = rowHeight;
    refresh_ = std::move(refresh);
    // The extra row covers a view that cuts rows at both ends. A height of 500 with rows of 120
    // gives ceil(4.17) + 1 = 6 objects, or only 3 when `count` is 3.
    int n = std::min(count, int(std::ceil(visibleHeight / rowHeight)) + 1);
    engine::GameObject* content = scroll_->content.Get();
    float width = transform().rect().width - 20;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* row = engine::Layout::Clone(*temp, content);
        if (!row) break;
        row->SetName(std::to_string(i + 1));
        row->SetActive(true);
        engine::RectTransform& t = row->transform();
        t.localScale = {1, 1, 1};
        t.localEulerZ = 0;
        float edge = isUp ? 0.f : 1.f;
        // Anchor and pivot share the edge the list grows from, so Place can measure a row's
        // position directly from that edge.
        t.anchorMin = t.anchorMax = {0.5f, edge};
        t.pivot = {0.5f, edge};
        t.sizeDelta = {width, rowHeight};
        rows_.emplace_back(row);
    }
    Layout(true);
}

void UIScrollControl::Place(int rowObject, int index) {
    engine::GameObject* row = rows_[size_t(rowObject)].Get();
    if (!row) return;
    // With rows of 120, index 3 lies at -360 below the top, or at +360 above the bottom when
    // `isUp` is set.
    row->transform().anchoredPosition = {0, -rowHeight_ * float(index) * Direction()};
    if (refresh_) refresh_(index, row);
}

// `force` refills the rows even when the first index is unchanged, which is needed after the data
// or the row set changed.
void UIScrollControl::Layout(bool force) {
    if (!scroll_ || rows_.empty() || rowHeight_ <= 0) return;
    engine::RectTransform& content = scroll_->content.Get()->transform();
    float offset = (content.anchoredPosition.y - startPosition_.y) * Direction();
    int first = int(offset / rowHeight_);
    // The clamp keeps the set inside the data when the view is pulled past an end. With 20
    // records, 6 objects and rows of 100, an offset of 250 gives first index 2, and the highest
    // possible is 14.
    first = std::clamp(first, 0, std::max(0, totalCount_ - int(rows_.size())));
    if (!force && first == first_) return;
    first_ = first;
    for (int i = 0; i < int(rows_.size()); ++i) Place(i, first_ + i);
}

void UIScrollControl::OnViewChanged() {
    if (syncing_) return;
    if (bar_ && scroll_) {
        syncing_ = true;
        // The two scales run in opposite directions: a normalized position of 1 is bar value 0.
        bar_->SetValue(1 - scroll_->verticalNormalizedPosition());
        syncing_ = false;
    }
    Layout(false);
}

void UIScrollControl::OnBarChanged(float value) {
    if (syncing_) return;
    if (scroll_) {
        syncing_ = true;
        scroll_->SetVerticalNormalizedPosition(1 - value);
        syncing_ = false;
    }
    Layout(false);
}

// An index without a row object is skipped; its row is filled when scrolling brings it in.
void UIScrollControl::RefreshIndex(int index) {
    int i = index - first_;
    if (first_ < 0 || i < 0 || i >= int(rows_.size())) return;
    Place(i, index);
}

engine::GameObject* UIScrollControl::GuideGetObj(int index) const {
    int i = index - first_;
    if (first_ < 0 || i < 0 || i >= int(rows_.size())) return nullptr;
    return rows_[size_t(i)].Get();
}

void UIScrollControl::MoveToIndex(int index) {
    if (index < 5 || !scroll_) return;
    engine::Log::Info("执行了");
    // 150 is the row height of the ranking list this was made for.
    engine::RectTransform& content = scroll_->content.Get()->transform();
    // From the start position, index 10 shifts the content by 150 * 10 - 600 = 900, which leaves
    // four such rows above it. Indices below 5 do not move the list.
    content.anchoredPosition.y += (150.f * float(index) - 600.f) * Direction();
    Layout(true);
}

// The index is not used: the shown rows are all refilled by position, so the caller's data must
// already lack the removed record when this is called.
void UIScrollControl::RemoveOneChild(int /*index*/) {
    if (!scroll_ || totalCount_ <= 0) return;
    --totalCount_;
    if (totalCount_ >= int(rows_.size())) {
        first_ = std::min(first_, totalCount_ - int(rows_.size()));
    } else {
        first_ = 0;
        // Fewer records than row objects leaves one object over: with 6 objects and a count that
        // drops to 5, the last object is destroyed.
        if (!rows_.empty()) {
            engine::Destroy(rows_.back().Get());
            rows_.pop_back();
        }
    }
    SetContentHeight();
    Layout(true);
}

void UIScrollControl::Clear() {
    for (auto& row : rows_) engine::Destroy(row.Get());
    rows_.clear();
    first_ = -1;
    if (bar_) {
        // The flag keeps the reset of the bar from scrolling the view through OnBarChanged.
        syncing_ = true;
        bar_->SetValue(0);
        syncing_ = false;
    }
}
