#pragma once
// The hint button of the song level: "提示x" and the hint count; a tap uses a hint, or opens the
// hint shop when none are left.
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

class BuyBoosterButton : public engine::Component {
public:
    engine::ObjectRef button;  // this object's button when unset
    engine::ObjectRef text;

    static int Hints();
    static void SetHints(int count);

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnTap();
    // Shows the stored count.
    void Refresh();
    void Reflect(engine::FieldVisitor& v) override;
};
