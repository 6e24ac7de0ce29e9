#pragma once
// Scales a root canvas so a reference resolution fits the screen, blending between matching
// the width (0) and the height (1) in log space.
#include "engine/core/Component.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;

    float ScaleFor(Vec2 screenSize) const;
    // Sizes the root rectangle to screen / scale and scales it, bottom-left at the origin.
    void Apply(Vec2 screenSize);

    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
