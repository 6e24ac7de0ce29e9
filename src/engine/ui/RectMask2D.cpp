/*
 * Takes the smallest and largest x and y of the four corners, so a rotated rectangle yields its
 * larger enclosing box.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectMask2D::WorldRect() const {
    Vec2 c[4];
    transform().GetWorldCorners(c);
    Vec2 lo = c[0], hi = c[0];
    for (Vec2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
