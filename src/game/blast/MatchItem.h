#pragma once
// A pickable item on the board and an animal to rescue; both fly off to the target corner when
// they leave the board.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/PointerEventData.h"

namespace blast {

// Switches the piece's collider off and flies it to the target corner, shrinking, then
// removes it.
void FlyOff(engine::Component& piece);

class MatchItem final : public engine::Component, public engine::IPointerDownHandler {
public:
    int id = 0;  // the kind
    bool isDestroyed = false;

    // The bomb takes this item alone when it is armed; true when it went off.
    bool CheckBomb();
    void ChainReaction(bool isStarter);
    // Items of this kind whose colliders lie within reach of this one, this one included.
    std::vector<MatchItem*> GetNeighbouringSameItems() const;
    void DestroyItem();
    void ChainAnim() { FlyOff(*this); }
    engine::Vec2 UnitsPosition() const;

    void OnPointerDown(engine::PointerEventData& data) override;
    void Reflect(engine::FieldVisitor& v) override;
};

class TargetAnimal final : public engine::Component, public engine::IContactHandler2D {
public:
    int id = 0;  // the animal kind
    bool rescued = false;

    void ChainAnim() { FlyOff(*this); }
    void OnContactBegin2D(engine::Collider2D& self, engine::Collider2D& other) override;
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace blast
