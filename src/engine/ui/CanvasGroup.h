#pragma once
// Fades and gates a whole subtree: alpha multiplies into everything below, interactable off
// disables its selectables, blocksRaycasts off lets the pointer through.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Reflect(FieldVisitor& v) override;
    // Whether the groups above `go` (and on it) let selectables work.
    static bool GroupsAllowInteraction(const GameObject& go);
};

}  // namespace engine
