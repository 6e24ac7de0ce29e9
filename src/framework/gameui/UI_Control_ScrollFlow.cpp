/*
 * Each item has a position value `v`, and the flow moves by adding the same amount to all of them.
 * Refresh spaces the items by `AddValue`; drags and the snap animation then go through MoveAll and
 * Check, which wraps items that leave the range to the other end of `list_`. After a drag, Update
 * glides the items onto the grid and ChooseFront starts the largest card. LateUpdate keeps the
 * drawing order in line with scale. `scratch_` is a shared work buffer that several methods
 * overwrite, so its content holds only within one call.
 */
#include "framework/gameui/UI_Control_ScrollFlow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/gameui/UI_Control_ScrollFlow_Item.h"

namespace {
// Drags and float sums rarely land exactly on the grid; this much counts as on it, so an item
// snapped onto an end of the visible range does not wrap for a rounding error.
constexpr float kGridEpsilon = 1e-4f;
}  // namespace

void UI_Control_ScrollFlow::Reflect(engine::FieldVisitor& v) {
    v.Field("Width", Width);
    v.Field("MaxScale", MaxScale);
    v.Field("StartValue", StartValue);
    v.Field("AddValue", AddValue);
    v.Field("VMin", VMin);
    v.Field("VMax", VMax);
    v.Field("speed", speed);
    v.Field("PositionCurve", PositionCurve);
    v.Field("ScaleCurve", ScaleCurve);
    v.Field("ApaCurve", ApaCurve);
    v.Field("items", items);
}

// Runs once, so children added later are not picked up. A filled `items` list takes precedence
// over the children.
void UI_Control_ScrollFlow::Collect() {
    if (collected_) return;
    collected_ = true;
    list_.clear();
    if (!items.empty()) {
        list_ = items.Live();
    } else {
        for (auto& child : gameObject().children())
            if (auto* item = child->GetComponent<UI_Control_ScrollFlow_Item>())
                list_.push_back(item);
    }
    scratch_.reserve(list_.size());
}

void UI_Control_ScrollFlow::Refresh() {
    Collect();
    for (size_t i = 0; i < list_.size(); ++i) {
        list_[i]->Init(this);
        // A `StartValue` of 0.1 and an `AddValue` of 0.2 put the third item at 0.5.
        list_[i]->SetValue(StartValue + AddValue * float(i));
    }
    UpdateCurrent();
    ChooseFront();
}

void UI_Control_ScrollFlow::UpdateCurrent() {
    // There is no early exit: with the list ascending in `v`, the last item below 0.55 ends up as
    // `Current`.
    for (auto* item : list_)
        if (item->v - 0.5f < 0.05f) Current = item;
}

void UI_Control_ScrollFlow::MoveAll(float d) {
    for (auto* item : list_) item->Drag(d);
}

void UI_Control_ScrollFlow::Check(float d) {
    if (list_.empty()) return;
    // The loops walk a copy because wrapping reorders `list_` itself.
    scratch_.assign(list_.begin(), list_.end());
    if (d < 0) {
        for (auto* item : scratch_) {
            if (item->v >= VMin - kGridEpsilon) continue;
            // Placing the item one step after the last keeps the spacing even. Items at 0.05, 0.25
            // and 0.45 with a `VMin` of 0.1 and a step of 0.2 become 0.25, 0.45 and 0.65.
            item->SetValue(list_.back()->v + AddValue);
            list_.erase(std::find(list_.begin(), list_.end(), item));
            list_.push_back(item);
        }
    } else if (d > 0) {
        // Walks from the back so that items wrapped together keep their order: each goes one step
        // before the current front. The item at index 0 is not visited.
        for (size_t i = scratch_.size(); i-- > 1;) {
            auto* item = scratch_[i];
            if (item->v < VMax - kGridEpsilon) continue;
            item->SetValue(list_.front()->v - AddValue);
            list_.erase(std::find(list_.begin(), list_.end(), item));
            list_.insert(list_.begin(), item);
        }
    }
}

void UI_Control_ScrollFlow::OnBeginDrag(engine::PointerEventData& data) {
    Collect();
    startPointer_ = data.position;
    dragVector_ = {};
    // A new drag cancels a snap in progress; otherwise Update would keep moving the items against
    // the pointer.
    snapping_ = false;
}

void UI_Control_ScrollFlow::OnDrag(engine::PointerEventData& data) {
    dragVector_ = data.position - startPointer_;
    // Converts pointer travel to item values: with a `Width` of 500, a move of 25 shifts every
    // item by 0.05.
    float d = data.delta.x / Width;
    MoveAll(d);
    Check(d);
}

void UI_Control_ScrollFlow::OnEndDrag(engine::PointerEventData&) {
    auto first = std::find_if(list_.begin(), list_.end(),
                              [this](auto* item) { return item->v >= VMin - kGridEpsilon; });
    if (first == list_.end()) return;
    // How far the first visible item lies past a grid point. With a `VMin` of 0.1, a step of 0.2
    // and the item at 0.15, this is 0.05: a drag to the right continues by 0.15 to 0.3, and one to
    // the left goes back by 0.05 to 0.1.
    float r = std::fmod(std::max(0.f, (*first)->v - VMin), AddValue);
    // Rounding can leave the remainder just below a full step as well as just above zero, and both
    // count as on the grid.
    if (r < kGridEpsilon || AddValue - r < kGridEpsilon) r = 0;
    float distance = r == 0 ? 0 : (dragVector_.x >= 0 ? AddValue - r : -r);
    dragged_ = true;
    if (distance != 0) AnimToEnd(distance);
}

void UI_Control_ScrollFlow::AnimToEnd(float distance) {
    Collect();
    snapDistance_ = distance;
    snapMoved_ = 0;
    snapping_ = distance != 0;
}

void UI_Control_ScrollFlow::Update() {
    if (!snapping_) return;
    float sign = snapDistance_ > 0 ? 1.f : -1.f;
    float step = engine::Time::deltaTime() * speed * sign;
    bool last = std::fabs(snapMoved_ + step) >= std::fabs(snapDistance_);
    // The last step is cut to what is left, so the items land on the grid at any frame rate. With
    // a distance of 0.15, 0.14 already moved and a step of 0.03, it becomes 0.01.
    if (last) step = snapDistance_ - snapMoved_;
    snapMoved_ += step;
    MoveAll(step);
    UpdateCurrent();
    Check(step);
    if (last) {
        snapping_ = false;
        ChooseFront();
    }
}

// The result ascends by scale `sv`, so the front card is last; ChooseFront and LateUpdate both
// rely on this.
void UI_Control_ScrollFlow::SortVisible(std::vector<UI_Control_ScrollFlow_Item*>& out) const {
    out.clear();
    for (auto* item : list_)
        if (item->v >= VMin - kGridEpsilon && item->v <= VMax + kGridEpsilon) out.push_back(item);
    // Stable insertion sort (an item goes after every item of equal or smaller scale); the
    // list is a handful of cards and this runs every frame, so no sort buffer is allocated.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->sv < out[j - 1]->sv; --j) std::swap(out[j], out[j - 1]);
}

// Only visible items are told: the largest starts with the drag flag and the others stop. Items
// without a card are skipped.
void UI_Control_ScrollFlow::ChooseFront() {
    SortVisible(scratch_);
    if (!scratch_.empty()) {
        UI_Control_ScrollFlow_Item* front = scratch_.back();
        for (auto* item : scratch_) {
            IScrollFlowCard* card = item->Card();
            if (!card) continue;
            if (item == front)
                card->StartRotate(dragged_);
            else
                card->StopRotate();
        }
    }
    // The flag serves one choice, so a later Refresh does not count as the result of a drag.
    dragged_ = false;
}

void UI_Control_ScrollFlow::LateUpdate() {
    if (list_.empty()) return;
    SortVisible(scratch_);
    // Reorders only when the drawing order is off, which is rare outside drags and snaps.
    bool ordered = true;
    for (size_t i = 1; i < scratch_.size() && ordered; ++i)
        ordered = scratch_[i - 1]->gameObject().GetSiblingIndex() <
                  scratch_[i]->gameObject().GetSiblingIndex();
    // Being in order among themselves is not enough: the front card must also be the parent's last
    // child, or another sibling would cover it.
    if (ordered && !scratch_.empty()) {
        engine::GameObject* parent = scratch_.back()->gameObject().parent();
        ordered =
            !parent || scratch_.back()->gameObject().GetSiblingIndex() == parent->childCount() - 1;
    }
    if (ordered) return;
    // Each call puts its item on top of the previous ones, so going up in scale leaves the largest
    // card in front.
    for (auto* item : scratch_) item->gameObject().SetAsLastSibling();
}

// Returns the item of smallest scale first, then the rest from left to right, and leaves `list_`
// in its own order. Items at x -100, 0 and 100 with scales 0.7, 1 and 0.6 come out as 100, -100,
// 0.
std::vector<UI_Control_ScrollFlow_Item*> UI_Control_ScrollFlow::GetCurItems() const {
    std::vector<UI_Control_ScrollFlow_Item*> out(list_);
    if (out.empty()) return out;
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->sv < b->sv; });
    UI_Control_ScrollFlow_Item* smallest = out.front();
    out.erase(out.begin());
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
        return a->transform().localPosition().x < b->transform().localPosition().x;
    });
    out.insert(out.begin(), smallest);
    return out;
}
