#include "game/effects/GuideHandClickEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

void GuideHandClickEffect::Reflect(engine::FieldVisitor& v) {
    v.Field("particleSystems", particleSystems);
    v.Field("sortOrder", sortOrder);
}

void GuideHandClickEffect::SetLayer(std::string_view layer) {
    ++sortOrder;
    for (size_t i = 0; i < particleSystems.size(); ++i) {
        EffectParticles* part = particleSystems[i];
        if (!part) continue;
        // A part draws with the canvas above it unless it has a sorting slot of its own.
        engine::GameObject& object = part->gameObject();
        auto* canvas = object.GetComponent<engine::Canvas>();
        if (!canvas) canvas = object.AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->SetSortingLayerName(layer);
        canvas->sortingOrder = sortOrder;
    }
}
