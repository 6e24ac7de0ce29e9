/*
 * Declares a component whose public settings are reflected and whose private state links pointer
 * input to per-frame work. The drag handlers record a start point and place the content;
 * LateUpdate uses the stored velocity, bounds and previous position to animate it and to notice
 * changes. Scrollbars are named by object references but used through separately tracked hooks.
 */
#pragma once
// A scroll view: dragging moves the content inside the viewport, with elastic or clamped
// edges and inertia that decays by decelerationRate per second. Normalized positions run 0..1
// (0 is left / bottom).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ObjectRef content;
    ObjectRef viewport;  // this object when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Smoothing time of the spring-back, in seconds; smaller values return faster.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of speed left after one second, so 1 never slows down and 0 stops at once.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    ObjectRef horizontalScrollbar;
    ObjectRef verticalScrollbar;
    // Raised from LateUpdate with the normalized position, also when only the view or content size
    // changed.
    UiEvent<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    // In units per second. During a drag with inertia, LateUpdate blends the measured speed into
    // it.
    void SetVelocity(Vec2 v) { velocity_ = v; }
    // Not const, because reading the position refreshes the cached bounds.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }
    // Scrolls by wheel-like steps (positive y scrolls content down, as a wheel up does).
    void Scroll(Vec2 delta);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterLoad() override { SyncScrollbars(); }
    void LateUpdate() override;

private:
    RectTransform* Content() const;
    RectTransform& View() const;
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedPosition(int axis);
    void UpdateScrollbars(Vec2 offset);
    void SyncScrollbars();
    void Unhook();

    // Both in the view's local space; contentBounds_ is widened to at least the view's size.
    Rect viewBounds_, contentBounds_;
    // The state as last reported to the scrollbars and listeners.
    Rect prevViewBounds_, prevContentBounds_;
    Vec2 prevPosition_;
    Vec2 velocity_;
    bool dragging_ = false;
    // Pointer in view space and content position when the drag began; valid while dragging_ is
    // set.
    Vec2 pointerStartLocal_, contentStartPosition_;
    // The bars that carry our listeners, which can differ from the references until the next
    // SyncScrollbars.
    Handle<Scrollbar> hookedH_, hookedV_;
    int listenerH_ = 0, listenerV_ = 0;
    bool updatingScrollbars_ = false;
};

}  // namespace engine
