/*
 * Gives an enabled collider its fixture in the enclosing physics world and takes it away on
 * disable or destruction. Beside a Rigidbody2D the fixture goes on that body; otherwise the
 * collider gets a static body of its own. The shape subclasses supply just the extent, which
 * PhysicsNative reads when it builds the fixture.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsNative.h"

namespace engine {

Collider2D::~Collider2D() {
    Detach();
}

// Removing an own body takes its fixture along. If the world is already gone, the handle is empty
// and the slot pointers are just dropped; a second call finds them null and removes nothing.
void Collider2D::Detach() {
    if (world_) {
        PhysicsNative& n = world_->native();
        if (ownBody_)
            n.RemoveBody(ownBody_);
        else if (fixture_)
            n.RemoveFixture(*fixture_->body, *this);
    }
    fixture_ = nullptr;
    ownBody_ = nullptr;
}

void Collider2D::Reflect(FieldVisitor& v) {
    v.Field("offset", offset);
    v.Field("density", density);
    v.Field("friction", friction);
    v.Field("restitution", restitution);
    v.Field("isTrigger", isTrigger);
}

void Collider2D::OnEnable() {
    if (fixture_) return;
    PhysicsWorld* world = PhysicsWorld::Of(gameObject());
    if (!world) {
        Log::Warning("Collider2D on " + gameObject().Path() + " has no PhysicsWorld above it");
        return;
    }
    world_ = Handle<PhysicsWorld>(world);
    PhysicsNative& n = world->native();
    if (Rigidbody2D* rb = GetComponent<Rigidbody2D>()) {
        // The body attaches its colliders when it is made.
        if (rb->slot_) n.AddFixture(*rb->slot_, *this);
        return;
    }
    ownBody_ = n.AddBody(gameObject(), nullptr, this);
    n.AddFixture(*ownBody_, *this);
}

void Collider2D::OnDisable() {
    Detach();
}

void CircleCollider2D::Reflect(FieldVisitor& v) {
    Collider2D::Reflect(v);
    v.Field("radius", radius);
}

Vec2 CircleCollider2D::extent() const {
    float r = radius > 0 ? radius : transform().rect().width / 2;
    return {r, r};
}

void BoxCollider2D::Reflect(FieldVisitor& v) {
    Collider2D::Reflect(v);
    v.Field("size", size);
}

Vec2 BoxCollider2D::extent() const {
    // Both sides must be positive: a size of (50, 0) gives the whole rectangle, not 50 by its
    // height.
    return size.x > 0 && size.y > 0 ? size : transform().rect().Size();
}

}  // namespace engine
