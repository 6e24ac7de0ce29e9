/*
 * Binds the component to a body slot owned by the nearest PhysicsWorld at or above its object.
 * Enabling asks that world for a slot and gives it the colliders beside the component; disabling
 * or destroying hands the slot back. While the slot exists, position and velocity come from the
 * simulated body. Without one, the body type and gravity scale are just stored, velocity reads
 * zero and position comes from the transform.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsNative.h"

namespace engine {
namespace {
constexpr const char* kBodyTypes[] = {"Static", "Kinematic", "Dynamic"};

b2BodyType NativeType(Rigidbody2D::BodyType t) {
    return t == Rigidbody2D::BodyType::Static      ? b2_staticBody
           : t == Rigidbody2D::BodyType::Kinematic ? b2_kinematicBody
                                                   : b2_dynamicBody;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // The slot belongs to the world, so it is handed back only while the world handle still
    // resolves.
    if (slot_ && world_) world_->native().RemoveBody(slot_);
}

void Rigidbody2D::Reflect(FieldVisitor& v) {
    v.Field("bodyType", bodyType, kBodyTypes);
    v.Field("gravityScale", gravityScale);
    v.Field("fixedRotation", fixedRotation);
    v.Field("linearDamping", linearDamping);
    v.Field("angularDamping", angularDamping);
}

void Rigidbody2D::OnEnable() {
    if (slot_) return;
    PhysicsWorld* world = PhysicsWorld::Of(gameObject());
    if (!world) {
        Log::Warning("Rigidbody2D on " + gameObject().Path() + " has no PhysicsWorld above it");
        return;
    }
    world_ = Handle<PhysicsWorld>(world);
    PhysicsNative& n = world->native();
    slot_ = n.AddBody(gameObject(), this, nullptr);
    // Colliders already attached are passed over, so none of them gets a second fixture.
    for (Collider2D* c : gameObject().GetComponents<Collider2D>())
        if (c->enabled() && !c->attached()) n.AddFixture(*slot_, *c);
}

void Rigidbody2D::OnDisable() {
    if (slot_ && world_) world_->native().RemoveBody(slot_);
    slot_ = nullptr;
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType = type;
    if (!slot_) return;
    slot_->body->SetType(NativeType(type));
    slot_->body->SetAwake(true);
    if (type == BodyType::Static) {
        // Shown where it stands now; code moves it from here.
        slot_->prev = slot_->cur = FromB2(slot_->body->GetPosition());
        slot_->written = world_->native().LocalOf(gameObject());
        slot_->writtenAngle = transform().localEulerZ;
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (!slot_) return;
    slot_->body->SetGravityScale(scale);
    // Box2D does not integrate a sleeping body, so without waking it a new scale would have no
    // effect until something else did.
    slot_->body->SetAwake(true);
}

Vec2 Rigidbody2D::position() const {
    if (slot_) return FromB2(slot_->body->GetPosition());
    PhysicsWorld* world = PhysicsWorld::Of(gameObject());
    // With no world there is no scale to convert by, so the canvas position comes back as it is.
    return world ? world->ToUnits(transform().position().xy()) : transform().position().xy();
}

void Rigidbody2D::SetPosition(Vec2 units) {
    PhysicsWorld* world = slot_ ? world_.Get() : PhysicsWorld::Of(gameObject());
    if (!world) return;
    Vec2 canvas = world->ToCanvas(units);
    transform().SetPosition({canvas.x, canvas.y, transform().localZ});
    if (slot_) world->native().SyncFromTransform(*slot_);
}

Vec2 Rigidbody2D::velocity() const {
    return slot_ ? FromB2(slot_->body->GetLinearVelocity()) : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!slot_) return;
    slot_->body->SetLinearVelocity(ToB2(v));
    // A zero velocity leaves a sleeping body asleep.
    if (v.x != 0 || v.y != 0) slot_->body->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const {
    return slot_ && slot_->body->IsAwake();
}

}  // namespace engine
