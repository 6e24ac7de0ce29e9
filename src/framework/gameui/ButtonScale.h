#pragma once
// A press pop: DoScale grows the object to 1.2 in 0.2 seconds and back once.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class ButtonScale : public engine::Component {
public:
    void DoScale();

private:
    engine::TweenRef pop_;
};
