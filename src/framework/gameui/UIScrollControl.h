#pragma once
// A recycled vertical list: `total_count` rows of equal height shown with only as many row
// objects as fit in the visible area plus one; rows are moved and refilled as the view scrolls.
// The scroll view sits on this object; `scrollbar` is kept in step with it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
class ScrollRect;
}  // namespace engine

class UIScrollControl : public engine::Component {
public:
    using RefreshCallback = std::function<void(int index, engine::GameObject* row)>;

    bool isUp = false;  // rows run upward from the bottom
    engine::OptionalRef<engine::Scrollbar> scrollbar;

    // The visible height is the content's initial height.
    void OpenControl(engine::GameObject* temp, int count, float rowHeight, RefreshCallback refresh);
    void OpenControl(engine::GameObject* temp, int count, float rowHeight, float visibleHeight,
                     RefreshCallback refresh);
    void RefreshIndex(int index);
    // The row object showing `index`, or null when it is not visible.
    engine::GameObject* GuideGetObj(int index) const;
    void MoveToIndex(int index);
    void RemoveOneChild(int index);
    void Clear();

    int total_count() const { return totalCount_; }
    int rowObjectCount() const { return int(rows_.size()); }
    int firstIndex() const { return first_; }

    void Reflect(engine::FieldVisitor& v) override;

private:
    bool Prepare();
    void SetContentHeight();
    void Layout(bool force);
    void Place(int rowObject, int index);
    void OnViewChanged();
    void OnBarChanged(float value);
    float Direction() const { return isUp ? -1.f : 1.f; }

    engine::Handle<engine::ScrollRect> scroll_;
    engine::Handle<engine::Scrollbar> bar_;
    bool prepared_ = false;
    bool syncing_ = false;
    float initialHeight_ = 0;
    engine::Vec2 startPosition_;
    std::vector<engine::Handle<engine::GameObject>> rows_;
    int totalCount_ = 0;
    float rowHeight_ = 0;
    int first_ = -1;
    RefreshCallback refresh_;
};
