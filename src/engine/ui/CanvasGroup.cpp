/*
 * Exposes the group's fields and decides whether the groups from an object upwards allow
 * interaction.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::Reflect(FieldVisitor& v) {
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
    for (const GameObject* g = &go; g; g = g->parent()) {
        for (auto& c : g->components()) {
            const Component& component = *c;
            // The class is final, so the exact type test misses no subclass and makes the
            // static_cast below valid.
            if (typeid(component) != typeid(CanvasGroup) || !c->enabled()) continue;
            auto* group = static_cast<CanvasGroup*>(c.get());
            // Tested before ignoreParentGroups: a group that ignores its parents can still block
            // its own subtree.
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
