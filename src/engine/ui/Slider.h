#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider; the
// fill rectangle and handle follow the value.
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = SlideDirection;

    float minValue = 0, maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    ObjectRef fillRect;
    ObjectRef handleRect;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    int axis() const { return SlideAxis(direction); }
    bool reversed() const { return SlideReversed(direction); }
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    RectTransform* ClickRect() const;
    Vec2 offset_;  // where on the handle the press landed
};

}  // namespace engine
