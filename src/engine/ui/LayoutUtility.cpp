/*
 * Answers size questions about one object by polling its layout elements, and decides whether the
 * object counts in its parent's layout. The three size getters choose a width or height getter by
 * axis and hand it to Property, which settles disagreements between elements. Nothing is cached,
 * so a result reflects what the elements report at the moment of the call.
 */
#include "engine/ui/LayoutUtility.h"

#include <limits>

#include "engine/core/GameObject.h"

namespace engine::LayoutUtility {
namespace {

// Elements without an opinion are skipped before `best` is raised, so they can't block lower
// priorities: 80 at priority 0 survives -1 at priority 1, but gives way to 50 at priority 1.
template <class Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
    float value = fallback;
    int best = std::numeric_limits<int>::min();
    for (auto& c : rect.gameObject().components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        int priority = e->LayoutPriority();
        if (priority < best) continue;
        float v = get(*e);
        if (v < 0) continue;
        if (priority > best || v > value) value = v;
        best = priority;
    }
    return value;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : Property(
                           rect, [](ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    float p = axis == 0 ? Property(
                              rect, [](ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                        : Property(
                              rect, [](ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // An element may report a preferred size below its minimum: preferred 50 with minimum 80 gives
    // 80.
    return std::max(GetMinSize(rect, axis), p);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : Property(
                           rect, [](ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool TakesPartInLayout(const RectTransform& rect) {
    const GameObject& go = rect.gameObject();
    if (!go.activeInHierarchy()) return false;
    // One enabled ignorer that says so is enough to leave the object out.
    for (auto& c : go.components())
        if (auto* i = dynamic_cast<ILayoutIgnorer*>(c.get());
            i && c->enabled() && i->IgnoresLayout())
            return false;
    return true;
}

}  // namespace engine::LayoutUtility
