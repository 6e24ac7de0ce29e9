#pragma once
// Internal to the physics module: the Box2D side of a world. Only this module's .cpp files
// include it.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

struct BodySlot;

struct FixtureSlot {
    b2Fixture* fixture = nullptr;
    BodySlot* body = nullptr;  // the body it is on
    Collider2D* collider = nullptr;
    Handle<Collider2D> handle;
};

struct BodySlot {
    b2Body* body = nullptr;
    GameObject* object = nullptr;
    Handle<Component> owner;  // the rigidbody, or the collider that owns a static body
    Rigidbody2D* rigidbody = nullptr;
    Collider2D* ownerCollider = nullptr;
    std::vector<std::unique_ptr<FixtureSlot>> fixtures;
    // Simulation positions (units) and angles (degrees) after the last two steps.
    Vec2 prev, cur;
    float prevAngle = 0, curAngle = 0;
    // What the world last put into the transform, in the world object's local canvas space;
    // a transform that differs was moved by code.
    Vec2 written;
    float writtenAngle = 0;
};

struct PhysicsNative final : b2ContactListener {
    explicit PhysicsNative(PhysicsWorld& owner);
    ~PhysicsNative() override;

    PhysicsWorld& owner;
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<std::unique_ptr<BodySlot>> bodies;
    struct Begun {
        Handle<Collider2D> a, b;
    };
    std::vector<Begun> begun;

    void BeginContact(b2Contact* contact) override;

    BodySlot* AddBody(GameObject& go, Rigidbody2D* rigidbody, Collider2D* ownerCollider);
    void RemoveBody(BodySlot* slot);
    void AddFixture(BodySlot& slot, Collider2D& collider);
    void RemoveFixture(BodySlot& slot, Collider2D& collider);
    // Teleports the body when code moved its transform; true when it did.
    bool SyncFromTransform(BodySlot& slot);
    void WriteTransform(BodySlot& slot, Vec2 units, float angle);
    void WakeAround(const b2AABB& box);
    void DispatchContacts();

    Vec2 LocalOf(const GameObject& go) const;  // the object's pivot in the world's local space
};

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace engine
