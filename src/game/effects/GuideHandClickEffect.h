#pragma once
// The tap sparkle of the guiding hand: its particle parts draw in a canvas slot of their own,
// so the sparkle can be lifted above whatever the hand points at.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/gameui/EffectParticles.h"

class GuideHandClickEffect : public engine::Component {
public:
    engine::RefList<EffectParticles> particleSystems;
    int sortOrder = 10;

    // Each call draws the parts one order higher, in the named sorting layer (the bottom
    // layer, with a warning, for a name the game does not know).
    void SetLayer(std::string_view layer);

    void Reflect(engine::FieldVisitor& v) override;
};
