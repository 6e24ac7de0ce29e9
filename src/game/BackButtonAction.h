#pragma once
// The platform back action (Escape on the desktop, a phone's back key) on a screen: while the
// screen is shown and no window or blocker lies over it, back does what the screen's own back
// button does.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class BackButtonAction : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    // While one of these is shown (a countdown mask, a pop-up), back does nothing.
    engine::RefList<engine::GameObject> blockers;

    // True when the back action reached the button.
    bool OnBack();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    int listener_ = 0;
};
