#pragma once
// The hint button of the song level: "提示x" and the hint count; a tap uses a hint, or opens the
// hint shop when none are left.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class BuyBoosterButton : public engine::Component {
public:
    engine::OptionalRef<engine::Button> button;  // this object's button when unset
    engine::Ref<engine::Text> text;

    static int Hints();
    static void SetHints(int count);

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnTap();
    // Shows the stored count.
    void Refresh();
    void Reflect(engine::FieldVisitor& v) override;
};
