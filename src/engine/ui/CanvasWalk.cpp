/*
 * Orders canvases for drawing and carries the inherited state down a tree one object at a time.
 * Collect picks and sorts the canvases that have their own slot; a walk then calls Enter for each
 * object, updating a WalkContext. For a nested canvas, ContextAbove first replays Enter over the
 * ancestors, so the walk starts with the state they pass down.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace engine::CanvasWalk {
namespace {

int Depth(const GameObject* g) {
    int d = 0;
    for (; g->parent(); g = g->parent()) ++d;
    return d;
}

bool SortsBefore(const Canvas* a, const Canvas* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return HierarchyBefore(&a->gameObject(), &b->gameObject());
}

}  // namespace

bool HierarchyBefore(const GameObject* a, const GameObject* b) {
    if (a == b) return false;
    int da = Depth(a), db = Depth(b);
    const GameObject* x = a;
    const GameObject* y = b;
    // Lifts the deeper object to the other's depth; at most one of these loops runs. For depths 1
    // and 3, `y` climbs two steps.
    for (int i = da; i > db; --i) x = x->parent();
    for (int i = db; i > da; --i) y = y->parent();
    if (x == y) return da < db;  // an ancestor draws before its descendants
    // Climbs in step until both are siblings. Roots share the null parent, so the loop ends there
    // at the latest.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    // Sibling indices compare only within one scene, so roots of different scenes are ordered by
    // which one is active.
    if (!x->parent() && x->scene() != y->scene()) {
        return Engine::Exists() && x->scene() == &Engine::Get().Scenes().ActiveScene();
    }
    return x->GetSiblingIndex() < y->GetSiblingIndex();
}

void Collect(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Canvas::All()) {
        if (!c->SortsItself()) continue;
        // Insertion keeps the sort allocation-free; there are only a few canvases.
        out.push_back(c);
        // Sorting orders 0, 5 and then 3: the 3 swaps past the 5 and stops at the 0.
        for (size_t i = out.size() - 1; i > 0 && SortsBefore(out[i], out[i - 1]); --i)
            std::swap(out[i], out[i - 1]);
    }
}

// All four corners are needed because the matrix may rotate: a unit square turned 45 degrees has a
// box about 1.41 wide.
Rect WorldBounds(const Matrix2D& m, Rect r) {
    Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}),
                 m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x + r.width, r.y})};
    Vec2 lo = p[0], hi = p[0];
    for (Vec2 q : p) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    // Disjoint rectangles would give a negative size: spans 0..10 and 20..30 give 10 - 20, clamped
    // to width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool Overlaps(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Changes `ctx` in place, even when it returns false, so siblings each need their own copy of the
// parent's context.
bool Enter(const GameObject& go, WalkContext& ctx, const GameObject* walkRoot) {
    if (!go.activeInHierarchy() || go.IsDestroying()) return false;
    const RectTransform& rt = go.transform();
    ctx.world = ctx.world * rt.LocalMatrix();
    if (ctx.world.Determinant() == 0) return false;
    for (auto& c : go.components()) {
        const Component& component = *c;
        const std::type_info& t = typeid(component);
        if (t == typeid(Canvas)) {
            if (&go == walkRoot) continue;
            auto* canvas = static_cast<Canvas*>(c.get());
            if (!canvas->enabled() || canvas->overrideSorting) return false;
        } else if (t == typeid(CanvasGroup)) {
            if (!c->enabled()) continue;
            auto* g = static_cast<CanvasGroup*>(c.get());
            // Under an inherited alpha of 0.5, a group with 0.8 gives 0.4, or 0.8 when it ignores
            // its parents.
            if (g->ignoreParentGroups) {
                ctx.alpha = g->alpha;
                ctx.blocksRaycasts = g->blocksRaycasts;
            } else {
                ctx.alpha *= g->alpha;
                ctx.blocksRaycasts = ctx.blocksRaycasts && g->blocksRaycasts;
            }
        } else if (t == typeid(RectMask2D)) {
            if (!c->enabled()) continue;
            // Uses the matrix that already includes this object's transform. Nested masks can only
            // shrink the clip.
            Rect r = WorldBounds(ctx.world, rt.rect());
            ctx.clip = ctx.clipped ? Intersect(ctx.clip, r) : r;
            ctx.clipped = true;
        }
    }
    return true;
}

WalkContext ContextAbove(const GameObject& go) {
    WalkContext ctx;
    const GameObject* chain[64];
    int n = 0;
    for (const GameObject* p = go.parent(); p && n < 64; p = p->parent()) chain[n++] = p;
    // Top down, as a walk from the root would have met them; the canvas rules do not apply
    // to ancestors (the nested canvas is drawn in its own slot).
    for (int i = n - 1; i >= 0; --i) {
        // The chain was filled from the nearest parent upwards, hence the reverse order. Passing
        // `g` as its own walk root skips the canvas checks.
        const GameObject* g = chain[i];
        if (!Enter(*g, ctx, g)) {
            // A hidden ancestor is expressed through the state itself: transparent and open to the
            // pointer.
            ctx.alpha = 0;
            ctx.blocksRaycasts = false;
        }
    }
    return ctx;
}

}  // namespace engine::CanvasWalk
