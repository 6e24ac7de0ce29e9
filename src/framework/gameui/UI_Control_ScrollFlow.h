#pragma once
// The drag carousel of the main screen: items slide by horizontal drags, wrap around at the
// ends of the visible value range and snap to the grid of `AddValue` steps; the largest visible
// item is the front one, drawn on top.
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "framework/gameui/UI_Control_ScrollFlow_Item.h"

class UI_Control_ScrollFlow : public engine::Component,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    float Width = 1920;  // pixels for a value of 1
    float MaxScale = 1;
    float StartValue = 0.1f;
    float AddValue = 0.2f;
    float VMin = 0.1f, VMax = 0.9f;
    float speed = 1;  // values per second while snapping
    engine::AnimationCurve PositionCurve, ScaleCurve, ApaCurve;
    // The items in list order; this object's children with an item when unset.
    engine::RefList<UI_Control_ScrollFlow_Item> items;

    UI_Control_ScrollFlow_Item* Current = nullptr;

    void Refresh();
    // Starts a snap by `distance`.
    void AnimToEnd(float distance);
    // By ascending scale, the smallest first and the rest by ascending x.
    std::vector<UI_Control_ScrollFlow_Item*> GetCurItems() const;
    const std::vector<UI_Control_ScrollFlow_Item*>& List() const { return list_; }
    bool Snapping() const { return snapping_; }

    float GetPosition(float value) const { return PositionCurve.Evaluate(value) * Width; }
    float GetScale(float value) const { return ScaleCurve.Evaluate(value) * MaxScale; }
    float GetApa(float value) const { return ApaCurve.Evaluate(value); }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void Reflect(engine::FieldVisitor& v) override;
    void Update() override;
    void LateUpdate() override;

private:
    void Collect();
    void MoveAll(float d);
    void UpdateCurrent();
    void Check(float d);
    void SortVisible(std::vector<UI_Control_ScrollFlow_Item*>& out) const;
    void ChooseFront();

    std::vector<UI_Control_ScrollFlow_Item*> list_;
    mutable std::vector<UI_Control_ScrollFlow_Item*> scratch_;
    engine::Vec2 startPointer_, dragVector_;
    bool collected_ = false;
    bool dragged_ = false;
    bool snapping_ = false;
    float snapDistance_ = 0, snapMoved_ = 0;
};
