#pragma once
// A row of tab buttons: exactly one is shown selected (first at start, then the one tapped).
// Selected and unselected looks change the image colour, the size and the label colour, each
// only when its switch is on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class buttonGroup : public engine::Component {
public:
    engine::RefList<engine::Button> buttons;
    engine::Color colorSelected = engine::Color::White();
    engine::Color colorDefault = engine::Color::White();
    float bigWidth = 200, bigHeight = 80;
    float smallWidth = 180, smallHeight = 70;
    bool colorChange = true;
    bool sizeChange = true;
    bool textChange = true;

    void Select(int index);
    int selected() const { return selected_; }

    void Reflect(engine::FieldVisitor& v) override;
    void Start() override;

private:
    void SetLook(engine::GameObject& button, bool selected);
    int selected_ = -1;
};
