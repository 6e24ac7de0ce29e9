#pragma once
// A pop-up's own close button: a tap on it hides the pop-up this component sits on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class PopupCloser : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
};
