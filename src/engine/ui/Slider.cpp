/*
 * Keeps value, the fill and the handle in step, whichever way the value arrives. Setters and drags
 * meet in Set, which clamps, stores, moves the visuals and then raises onValueChanged if asked.
 * Drags first turn the pointer position into a fraction of the area the handle or fill moves in.
 * OnEnable and LateUpdate clamp and refresh without raising the event, so a direct write to value
 * shows up silently.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // minValue may be the larger one; std::clamp needs its bounds in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0;
    // Works for swapped limits too: from 10 to 0, value 4 gives -6 / -10 = 0.6.
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Lerp(minValue, maxValue, Clamp01(n)));
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    if (v == value) {
        UpdateVisuals();
        return;
    }
    value = v;
    UpdateVisuals();
    // Raised last, so handlers see the new value and the moved visuals.
    if (notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (GameObject* f = fillRect.Get()) {
        RectTransform& rt = f->transform();
        Vec2 lo{0, 0}, hi{1, 1};
        // At n = 0.3 a reversed fill spans 0.7 to 1, a plain one 0 to 0.3.
        if (reversed())
            AlongAxis(lo, a) = 1 - n;
        else
            AlongAxis(hi, a) = n;
        rt.anchorMin = lo;
        rt.anchorMax = hi;
    }
    if (GameObject* h = handleRect.Get()) {
        RectTransform& rt = h->transform();
        Vec2 lo{0, 0}, hi{1, 1};
        AlongAxis(lo, a) = AlongAxis(hi, a) = reversed() ? 1 - n : n;
        rt.anchorMin = lo;
        rt.anchorMax = hi;
    }
}

RectTransform* Slider::ClickRect() const {
    // The area the handle (or else the fill) moves in.
    if (GameObject* h = handleRect.Get(); h && h->parent()) return &h->parent()->transform();
    if (GameObject* f = fillRect.Get(); f && f->parent()) return &f->parent()->transform();
    return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* area = ClickRect();
    if (!area) area = &transform();
    Rect r = area->rect();
    int a = axis();
    float size = a == 0 ? r.width : r.height;
    // An area without extent cannot give a fraction; the value stays.
    if (size <= 0) return;
    Vec2 local = area->WorldToLocal().Apply(data.position) - offset_;
    // The rectangle's origin need not be zero: with r.x = -100, width 200 and local.x = 50, t is
    // 150 / 200 = 0.75.
    float t = Clamp01(((a == 0 ? local.x - r.x : local.y - r.y)) / size);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    // A press beside the handle must not reuse the offset of an earlier drag.
    offset_ = {};
    if (GameObject* h = handleRect.Get()) {
        RectTransform& rt = h->transform();
        Vec2 local = rt.WorldToLocal().Apply(data.position);
        // Pressed on the handle: it keeps its place under the pointer instead of jumping.
        RectTransform* area = ClickRect();
        if (area && rt.rect().Contains(local)) {
            Matrix2D toArea = area->WorldToLocal();
            Vec2 centre = rt.LocalToWorld().Apply(rt.rect().Center());
            // Measured in the area's space, the one UpdateDrag subtracts it in.
            offset_ = toArea.Apply(data.position) - toArea.Apply(centre);
            return;
        }
    }
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value = ClampValue(value);
    UpdateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    value = ClampValue(value);  // value may have been written directly
    UpdateVisuals();
}

void Slider::Reflect(FieldVisitor& v) {
    Selectable::Reflect(v);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("value", value);
    v.Field("wholeNumbers", wholeNumbers);
    v.Field("fillRect", fillRect);
    v.Field("handleRect", handleRect);
    v.Field("direction", direction, kSlideDirectionNames);
}

}  // namespace engine
