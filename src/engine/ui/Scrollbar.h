/*
 * Declares a selectable that turns pointer input into a value and reports it through
 * onValueChanged. Input and setters share the private Set, while the size only affects the handle
 * and the paging distance.
 */
#pragma once
// A handle of relative `size` sliding along a track; value 0..1 is its position. Scroll views
// drive it and follow it.
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    using Direction = SlideDirection;

    // Writing the field directly skips stepping and the event; SetValue applies both.
    float value = 0;
    float size = 0.2f;
    int numberOfSteps = 0;  // 0: continuous
    // Its parent object serves as the track; without a handle, presses and drags do nothing.
    ObjectRef handleRect;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetSize(float s);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    int axis() const { return SlideAxis(direction); }
    bool reversed() const { return SlideReversed(direction); }
    float Stepped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    RectTransform* Track() const;
    // Value and pointer position in track space when the drag began.
    float dragStartValue_ = 0;
    Vec2 dragStartLocal_;
};

}  // namespace engine
