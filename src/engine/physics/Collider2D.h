#pragma once
// Collision shapes. A collider belongs to the Rigidbody2D beside it; without one it is a static
// body of its own. Sizes are in canvas units (like the rectangle they usually match); zero
// takes them from the rectangle.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
struct BodySlot;
struct FixtureSlot;

class Collider2D : public Component {
public:
    Vec2 offset;  // canvas units from the object's pivot
    float density = 1;
    float friction = 0.4f;
    float restitution = 0;
    bool isTrigger = false;  // reports contacts but does not collide

    ~Collider2D() override;
    PhysicsWorld* world() const { return world_.Get(); }
    bool attached() const { return fixture_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;

protected:
    enum class Shape { Circle, Box };
    virtual Shape shape() const = 0;
    // In canvas units: the circle's radius, or the box's size.
    virtual Vec2 extent() const = 0;

private:
    friend struct PhysicsNative;
    void Detach();
    Handle<PhysicsWorld> world_;
    FixtureSlot* fixture_ = nullptr;  // owned by the world
    BodySlot* ownBody_ = nullptr;     // the static body of a collider without a Rigidbody2D
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0;  // canvas units; 0: half the rectangle's width
    void Reflect(FieldVisitor& v) override;

protected:
    Shape shape() const override { return Shape::Circle; }
    Vec2 extent() const override;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size;  // canvas units; zero: the rectangle's size
    void Reflect(FieldVisitor& v) override;

protected:
    Shape shape() const override { return Shape::Box; }
    Vec2 extent() const override;
};

// Registers the physics component types with the component factory (safe to call again).
void RegisterPhysicsComponents();

}  // namespace engine
