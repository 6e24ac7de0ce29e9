#pragma once
// A button of the exam mode that answers nothing: its tap is taken and ignored.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class ExamBtn : public engine::Component {
public:
    engine::OptionalRef<engine::Button> button;

    void OnClick() {}

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
};
