/*
 * Tracks whether the pointer is over the control and pressed, and tints a graphic to match. The
 * pointer handlers update two flags and call ApplyTransition, which derives the state afresh
 * instead of storing it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
constexpr const char* kTransitionNames[] = {"None", "ColorTint"};
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() &&
           CanvasGroup::GroupsAllowInteraction(gameObject());
}

// The order sets precedence: disabled beats everything, and pressed needs the pointer still
// inside. Dragging off while held shows normal, and coming back shows pressed again.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (down_ && inside_) return State::Pressed;
    if (inside_) return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::target() const {
    if (auto* g = targetGraphic.Get<Graphic>()) return g;
    // The object's own graphic stands in only when no path is set; a path that finds nothing gives
    // no target, so the wrong graphic isn't tinted.
    return targetGraphic.path.empty() ? GetComponent<Graphic>() : nullptr;
}

void Selectable::ApplyTransition() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = target();
    if (!g) return;
    Color c = normalColor;
    switch (currentState()) {
        case State::Normal:
            c = normalColor;
            break;
        case State::Highlighted:
            c = highlightedColor;
            break;
        case State::Pressed:
            c = pressedColor;
            break;
        case State::Disabled:
            c = disabledColor;
            break;
    }
    float k = colorMultiplier;
    // A multiplier above 1 brightens up to the limit: 0.8 times 1.5 is cut to 1. Alpha is scaled
    // too.
    g->CrossFadeColor({std::min(1.f, c.r * k), std::min(1.f, c.g * k), std::min(1.f, c.b * k),
                       std::min(1.f, c.a * k)});
}

void Selectable::OnDisable() {
    // Without this, a control disabled mid-press would come back looking pressed.
    down_ = inside_ = false;
    if (transition == Transition::ColorTint)
        if (Graphic* g = target()) g->CrossFadeColor(Color::White());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    down_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Release, enter and exit are recorded even while not interactable, so the flags are right
    // once interaction returns.
    down_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
    ApplyTransition();
}

void Selectable::Reflect(FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("transition", transition, kTransitionNames);
    v.Field("targetGraphic", targetGraphic);
    v.Field("normalColor", normalColor);
    v.Field("highlightedColor", highlightedColor);
    v.Field("pressedColor", pressedColor);
    v.Field("disabledColor", disabledColor);
    v.Field("colorMultiplier", colorMultiplier);
}

}  // namespace engine
