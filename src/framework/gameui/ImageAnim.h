#pragma once
// A breathing pulse: with kind HuXi the object scales to `animValue` and back, endlessly.
#include "engine/core/Component.h"

class ImageAnim : public engine::Component {
public:
    enum class AnimType { None = 0, HuXi = 1 };
    AnimType type = AnimType::None;
    float animValue = 1.1f;
    float animDuration = 1.2f;

    void Reflect(engine::FieldVisitor& v) override;
    void Start() override;
};
