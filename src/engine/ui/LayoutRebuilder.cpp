/*
 * Keeps a list of registered layout controllers and recomputes the layout of the trees they belong
 * to. RebuildAll climbs from each enabled controller to the top of its chain of groups, drops
 * repeated roots and rebuilds the rest from the outside in. Each rebuild measures from the leaves
 * up and applies from the root down, one axis after the other. Both walks go down into children
 * only below an enabled group.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::LayoutRebuilder {
namespace {

// Created on first use, so it exists whenever the first controller registers.
std::vector<Component*>& Controllers() {
    static std::vector<Component*> all;
    return all;
}

// A disabled group does not count, so it breaks the chain that RebuildAll climbs.
bool HasGroup(const GameObject& go) {
    for (auto& c : go.components())
        if (dynamic_cast<ILayoutGroup*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// Children first, so a group sums sizes its children already computed.
void Calculate(RectTransform& rt, int axis) {
    GameObject& go = rt.gameObject();
    if (!go.activeInHierarchy()) return;
    if (HasGroup(go))
        for (size_t i = 0; i < go.children().size(); ++i)
            Calculate(go.children()[i]->transform(), axis);
    for (size_t i = 0; i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !c->isActiveAndEnabled()) continue;
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void Control(ILayoutController& c, int axis) {
    if (axis == 0)
        c.SetLayoutHorizontal();
    else
        c.SetLayoutVertical();
}

// Parents first: an object sizes itself, then places its children, then they do the same.
void Apply(RectTransform& rt, int axis) {
    GameObject& go = rt.gameObject();
    if (!go.activeInHierarchy()) return;
    bool group = false;
    for (size_t i = 0; i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (auto* s = dynamic_cast<ILayoutSelfController*>(c); s && c->isActiveAndEnabled())
            Control(*s, axis);
    }
    for (size_t i = 0; i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (auto* g = dynamic_cast<ILayoutGroup*>(c); g && c->isActiveAndEnabled()) {
            Control(*g, axis);
            group = true;
        }
    }
    if (group)
        for (size_t i = 0; i < go.children().size(); ++i)
            Apply(go.children()[i]->transform(), axis);
}

// The number of ancestors: 0 for an object without a parent, 1 for its child.
int Depth(const GameObject* g) {
    int d = 0;
    for (; g->parent(); g = g->parent()) ++d;
    return d;
}

}  // namespace

// The widths are applied before the heights are measured, so a height that depends on the width,
// such as that of wrapped text, sees the final one.
void ForceRebuild(RectTransform& root) {
    Calculate(root, 0);
    Apply(root, 0);
    Calculate(root, 1);
    Apply(root, 1);
}

void RebuildAll() {
    // Static to keep its capacity between calls; the contents are cleared each time.
    static std::vector<std::pair<int, RectTransform*>> roots;
    roots.clear();
    for (Component* c : Controllers()) {
        if (!c->isActiveAndEnabled()) continue;
        GameObject* g = &c->gameObject();
        // The root is the topmost object of an unbroken chain of groups above the controller.
        while (g->parent() && HasGroup(*g->parent()) &&
               LayoutUtility::TakesPartInLayout(g->transform()))
            g = g->parent();
        RectTransform* rt = &g->transform();
        // Nested groups climb to the same root, which needs only one rebuild.
        if (std::none_of(roots.begin(), roots.end(), [rt](auto& r) { return r.second == rt; }))
            roots.emplace_back(Depth(g), rt);
    }
    // Outer roots first: they may resize the inner ones.
    std::sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& r : roots) ForceRebuild(*r.second);
}

void Register(Component* controller) {
    Controllers().push_back(controller);
}

void Unregister(Component* controller) {
    // Removes each entry equal to the pointer and does nothing if there is none.
    std::erase(Controllers(), controller);
}

}  // namespace engine::LayoutRebuilder
