#pragma once
// Clips the drawing and hit testing of everything below it to its rectangle (the axis-aligned
// box of its world corners).
#include "engine/core/Component.h"

namespace engine {

class RectMask2D final : public Component {
public:
    // The clip rectangle in world (screen) space, y up.
    Rect WorldRect() const;
};

}  // namespace engine
