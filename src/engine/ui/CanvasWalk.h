#pragma once
// Shared by drawing and hit testing: the order canvases draw in and the state (world matrix,
// group alpha, raycast blocking, clip) carried down a canvas's tree.
#include <vector>

#include "engine/core/Matrix2D.h"

namespace engine {

class Canvas;
class GameObject;

struct WalkContext {
    Matrix2D world;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // world space, y up; valid when clipped
};

namespace CanvasWalk {
// The canvases that take their own slot in the draw order, bottom first.
void Collect(std::vector<Canvas*>& out);
// Whether `a` comes before `b` in hierarchy order (active scene first, then kept objects).
bool HierarchyBefore(const GameObject* a, const GameObject* b);
// The state at the parent of `go`, for a walk that starts at a nested canvas.
WalkContext ContextAbove(const GameObject& go);
// Steps into `go`: its transform, groups and masks. False when nothing below is shown: the
// object is inactive or scaled to zero, or a nested canvas that is disabled or draws in its own
// slot (unless it is `walkRoot`).
bool Enter(const GameObject& go, WalkContext& ctx, const GameObject* walkRoot);
// Axis-aligned world box of a local rectangle.
Rect WorldBounds(const Matrix2D& world, Rect local);
Rect Intersect(Rect a, Rect b);
bool Overlaps(Rect a, Rect b);
}  // namespace CanvasWalk

}  // namespace engine
