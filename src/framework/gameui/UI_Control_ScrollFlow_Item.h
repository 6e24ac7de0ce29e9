#pragma once
// One card of the drag carousel: its value along the carousel decides its x position, scale
// and opacity through the carousel's curves.
#include "engine/core/Component.h"

class UI_Control_ScrollFlow;

// What the carousel tells the card beside an item when it becomes the front one or not.
struct IScrollFlowCard {
    virtual ~IScrollFlowCard() = default;
    virtual void StartRotate(bool fromDrag) = 0;
    virtual void StopRotate() = 0;
};

class UI_Control_ScrollFlow_Item : public engine::Component {
public:
    float v = 0;   // the value along the carousel
    float sv = 0;  // the scale last applied, used as the sort value

    // Remembers the image colour the opacity is applied to.
    void Init(UI_Control_ScrollFlow* parent);
    // Adds `d` to the value and applies position, opacity and scale.
    void Drag(float d);
    void SetValue(float value);
    IScrollFlowCard* Card() const;

private:
    void Apply();
    UI_Control_ScrollFlow* parent_ = nullptr;
    engine::Color color_ = engine::Color::White();
};
