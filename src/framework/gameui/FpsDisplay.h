#pragma once
// Shows the frame rate in the label beside it, refreshed every `updateInterval` real seconds.
#include "engine/core/Component.h"

class FpsDisplay : public engine::Component {
public:
    float updateInterval = 0.5f;

    void Reflect(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    double lastTime_ = 0;
    int frames_ = 0;
};
