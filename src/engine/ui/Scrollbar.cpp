/*
 * Keeps a handle's anchors in step with a value and a size, and turns presses and drags on the
 * track into new values. Each change of value through the setters, paging or dragging passes
 * through Set, which clamps, snaps to steps, redraws and then notifies if asked. Pointer positions
 * are converted to the track's local space, the track being the handle's parent.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float Scrollbar::Stepped(float v) const {
    v = Clamp01(v);
    // With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1, so 0.3 becomes 0.25. A count of 1 is
    // left continuous, which also avoids dividing by zero.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return v;
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::SetSize(float s) {
    size = Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    v = Stepped(v);
    // An unchanged value raises no event, but the handle is still redrawn.
    if (v == value) {
        UpdateVisuals();
        return;
    }
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Scrollbar::UpdateVisuals() {
    GameObject* h = handleRect.Get();
    if (!h) return;
    RectTransform& rt = h->transform();
    int a = axis();
    float s = Clamp01(size);
    // Value covers only the room the handle leaves free: size 0.2 and value 0.25 give a movement
    // of 0.2, so anchors 0.2..0.4, or 0.6..0.8 when reversed. The other axis keeps 0..1 and fills
    // the track.
    float movement = Clamp01(value) * (1 - s);
    Vec2 lo{0, 0}, hi{1, 1};
    if (reversed()) {
        AlongAxis(lo, a) = 1 - movement - s;
        AlongAxis(hi, a) = 1 - movement;
    } else {
        AlongAxis(lo, a) = movement;
        AlongAxis(hi, a) = movement + s;
    }
    rt.anchorMin = lo;
    rt.anchorMax = hi;
}

RectTransform* Scrollbar::Track() const {
    GameObject* h = handleRect.Get();
    return h && h->parent() ? &h->parent()->transform() : nullptr;
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    GameObject* h = handleRect.Get();
    if (!h) return;
    RectTransform& hr = h->transform();
    // A press on the handle itself leaves the value alone, so a drag can start without a jump.
    if (hr.rect().Contains(hr.WorldToLocal().Apply(data.position))) return;
    // A press on the track pages towards the pointer.
    RectTransform* track = Track();
    if (!track) return;
    Vec2 local = track->WorldToLocal().Apply(data.position);
    Vec2 handleCentre = track->WorldToLocal().Apply(hr.LocalToWorld().Apply(hr.rect().Center()));
    float d = axis() == 0 ? local.x - handleCentre.x : local.y - handleCentre.y;
    if (reversed()) d = -d;
    // One page is the handle's size: from 0.5 with size 0.2 the value goes to 0.7 or 0.3, and Set
    // clamps it at the ends.
    SetValue(value + (d > 0 ? size : -size));
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    RectTransform* track = Track();
    dragStartValue_ = value;
    dragStartLocal_ = track ? track->WorldToLocal().Apply(data.position) : data.position;
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (!IsInteractable()) return;
    RectTransform* track = Track();
    if (!track) return;
    Rect r = track->rect();
    int a = axis();
    // The distance the handle can travel: a 200 unit track with size 0.25 leaves 150, so dragging
    // 30 units changes the value by 0.2. A handle that fills the track can't move.
    float remaining = (a == 0 ? r.width : r.height) * (1 - Clamp01(size));
    if (remaining <= 0) return;
    Vec2 local = track->WorldToLocal().Apply(data.position);
    float d = (a == 0 ? local.x - dragStartLocal_.x : local.y - dragStartLocal_.y) / remaining;
    // Adding to the value at drag start, not the current one, lets small moves add up until they
    // reach the next step.
    SetValue(dragStartValue_ + (reversed() ? -d : d));
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::LateUpdate() {
    Selectable::LateUpdate();
    // Redrawing each frame shows changes written straight to the public fields.
    UpdateVisuals();
}

void Scrollbar::Reflect(FieldVisitor& v) {
    Selectable::Reflect(v);
    v.Field("value", value);
    v.Field("size", size);
    v.Field("numberOfSteps", numberOfSteps);
    v.Field("handleRect", handleRect);
    v.Field("direction", direction, kSlideDirectionNames);
}

}  // namespace engine
