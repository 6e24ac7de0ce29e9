#pragma once
// A red-point badge: of kind Online it shows while online rewards are waiting. The badge is
// `target` (this object's first child when unset), so the check keeps running while it hides.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/SongType.h"

class Redtips : public engine::Component {
public:
    RedTipsType Type = RedTipsType::Wheel;
    engine::OptionalRef<engine::GameObject> target;

    void Reflect(engine::FieldVisitor& v) override;
    void Update() override;
};
