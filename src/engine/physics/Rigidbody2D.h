#pragma once
// A rigid body for its object: static (never moves by itself), kinematic (moves by velocity
// only) or dynamic (gravity, contacts). Its colliders are the Collider2D components beside it.
// Moving the object's transform from code teleports the body there.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
struct BodySlot;

class Rigidbody2D final : public Component {
public:
    enum class BodyType { Static, Kinematic, Dynamic };
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    bool fixedRotation = false;
    float linearDamping = 0;
    float angularDamping = 0.05f;

    ~Rigidbody2D() override;

    void SetBodyType(BodyType type);
    void SetGravityScale(float scale);
    // Simulation units; the position is read from the simulation when the body exists.
    Vec2 position() const;
    void SetPosition(Vec2 units);
    Vec2 velocity() const;
    void SetVelocity(Vec2 unitsPerSecond);
    bool IsAwake() const;
    bool simulated() const { return slot_ != nullptr; }
    PhysicsWorld* world() const { return world_.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend struct PhysicsNative;
    Handle<PhysicsWorld> world_;
    BodySlot* slot_ = nullptr;  // owned by the world
};

}  // namespace engine
