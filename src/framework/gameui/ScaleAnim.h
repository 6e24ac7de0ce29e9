#pragma once
// Grows its object from scale 0 to 1, linearly in about half a second, each time the object is
// activated and on Anim().
#include "engine/core/Component.h"

class ScaleAnim : public engine::Component {
public:
    void Anim();
    bool Animating() const { return animating_; }

    void OnEnable() override { Anim(); }
    void Update() override;

private:
    float scale_ = 1;
    bool animating_ = false;
};
