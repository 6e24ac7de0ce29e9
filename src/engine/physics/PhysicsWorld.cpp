/*
 * Runs a Box2D simulation under one object and keeps it in step with the object tree. A step first
 * moves bodies whose transforms were changed by code, then simulates, records the last two poses
 * and delivers the contacts that began. Poses reach the transforms straight after the step or,
 * with interpolation, blended in LateUpdate. Box2D holds raw pointers to heap-allocated slots,
 * while handles tell whether the components behind them still live. Positions cross three spaces:
 * world canvas, the world object's local canvas, and simulation units, which are local canvas
 * divided by pixelsPerUnit.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsNative.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;
// Absorbs rounding from the trip through the transforms. SyncFromTransform applies the same number
// to angles, in degrees.
constexpr float kMovedEpsilon = 0.01f;  // canvas units

b2BodyType ToB2(Rigidbody2D::BodyType t) {
    switch (t) {
        case Rigidbody2D::BodyType::Static:
            return b2_staticBody;
        case Rigidbody2D::BodyType::Kinematic:
            return b2_kinematicBody;
        case Rigidbody2D::BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Collects the colliders that really touch the probe, since QueryAABB offers candidates by
// bounding box alone. The probe is kept by reference and must outlive the query.
class OverlapQuery final : public b2QueryCallback {
public:
    explicit OverlapQuery(const b2Shape& probe, const b2Transform& at) : probe_(probe), at_(at) {}
    bool ReportFixture(b2Fixture* fixture) override {
        auto* slot = reinterpret_cast<FixtureSlot*>(fixture->GetUserData().pointer);
        // Returning true asks Box2D for the next candidate, so a rejected fixture does not end the
        // search.
        if (!slot || !slot->handle) return true;
        if (!b2TestOverlap(&probe_, 0, fixture->GetShape(), 0, at_,
                           fixture->GetBody()->GetTransform()))
            return true;
        if (std::find(found.begin(), found.end(), slot->collider) == found.end())
            found.push_back(slot->collider);
        return true;
    }
    std::vector<Collider2D*> found;

private:
    const b2Shape& probe_;
    b2Transform at_;
};

class WakeQuery final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
    }
};

}  // namespace

// ---- native ----

PhysicsNative::PhysicsNative(PhysicsWorld& o) : owner(o) {
    world.SetContactListener(this);
}

PhysicsNative::~PhysicsNative() {
    // Components that outlive the world forget their slots; Box2D frees the bodies with it.
    for (auto& slot : bodies) {
        // The raw component pointers below may be followed only while the owner's handle is set.
        if (!slot->owner) continue;
        if (slot->rigidbody) slot->rigidbody->slot_ = nullptr;
        if (slot->ownerCollider) slot->ownerCollider->ownBody_ = nullptr;
        for (auto& f : slot->fixtures)
            if (f->handle) f->collider->fixture_ = nullptr;
    }
    world.SetContactListener(nullptr);
}

Vec2 PhysicsNative::LocalOf(const GameObject& go) const {
    return owner.transform().WorldToLocal().Apply(go.transform().position().xy());
}

// Box2D calls this in the middle of a step, when its world is locked against adding or removing
// bodies, so the pair is only queued. Handles are stored because a collider may be gone by the
// time of delivery.
void PhysicsNative::BeginContact(b2Contact* contact) {
    auto* a = reinterpret_cast<FixtureSlot*>(contact->GetFixtureA()->GetUserData().pointer);
    auto* b = reinterpret_cast<FixtureSlot*>(contact->GetFixtureB()->GetUserData().pointer);
    if (a && b) begun.push_back({a->handle, b->handle});
}

// Both poses and the written pose start from the transform, so an untouched object is not taken
// for a moved one and interpolation has nothing to sweep across. At 100 pixels per unit a local
// pivot of (200, 50) becomes (2, 0.5). The returned slot stays owned by bodies.
BodySlot* PhysicsNative::AddBody(GameObject& go, Rigidbody2D* rb, Collider2D* ownerCollider) {
    auto slot = std::make_unique<BodySlot>();
    slot->object = &go;
    slot->rigidbody = rb;
    slot->ownerCollider = ownerCollider;
    slot->owner = rb ? Handle<Component>(rb) : Handle<Component>(ownerCollider);
    Vec2 local = LocalOf(go);
    float angle = go.transform().localEulerZ;
    Vec2 units = local / owner.pixelsPerUnit;
    slot->prev = slot->cur = units;
    slot->prevAngle = slot->curAngle = angle;
    slot->written = local;
    slot->writtenAngle = angle;

    b2BodyDef def;
    def.type = rb ? ToB2(rb->bodyType) : b2_staticBody;
    def.position = ToB2(units);
    def.angle = angle / kRadToDeg;
    if (rb) {
        def.gravityScale = rb->gravityScale;
        def.fixedRotation = rb->fixedRotation;
        def.linearDamping = rb->linearDamping;
        def.angularDamping = rb->angularDamping;
    }
    // This address stays valid when bodies grows, since the vector moves the unique_ptr and not
    // the slot.
    def.userData.pointer = reinterpret_cast<uintptr_t>(slot.get());
    slot->body = world.CreateBody(&def);
    bodies.push_back(std::move(slot));
    return bodies.back().get();
}

// Frees the slot, so the caller must drop its pointer afterwards. The fixtures' bounds are merged
// first, because DestroyBody deletes the fixtures they are read from. A slot that is not in the
// list is ignored.
void PhysicsNative::RemoveBody(BodySlot* slot) {
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& s) { return s.get() == slot; });
    if (it == bodies.end()) return;
    b2AABB box;
    bool any = false;
    for (auto& f : slot->fixtures) {
        if (f->handle) f->collider->fixture_ = nullptr;
        const b2AABB& fb = f->fixture->GetAABB(0);
        if (!any)
            box = fb;
        else
            box.Combine(fb);
        any = true;
    }
    world.DestroyBody(slot->body);
    bodies.erase(it);
    // Whatever rested on it falls again.
    if (any) WakeAround(box);
}

// Copies the collider's fields into the fixture, so writing them later does not by itself change
// the simulation.
void PhysicsNative::AddFixture(BodySlot& slot, Collider2D& collider) {
    float ppu = owner.pixelsPerUnit;
    Vec2 extent = collider.extent() / ppu;
    Vec2 offset = collider.offset / ppu;
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (collider.shape() == Collider2D::Shape::Circle) {
        circle.m_radius = std::max(0.001f, extent.x);
        circle.m_p = ToB2(offset);
        def.shape = &circle;
    } else {
        // SetAsBox takes half sizes: at 100 pixels per unit a 100 by 50 box passes 0.5 and 0.25.
        // The floor of 0.001 keeps an empty rectangle from making a degenerate polygon.
        box.SetAsBox(std::max(0.001f, extent.x / 2), std::max(0.001f, extent.y / 2), ToB2(offset),
                     0);
        def.shape = &box;
    }
    def.density = collider.density;
    def.friction = collider.friction;
    def.restitution = collider.restitution;
    def.isSensor = collider.isTrigger;
    auto f = std::make_unique<FixtureSlot>();
    f->collider = &collider;
    f->body = &slot;
    f->handle = Handle<Collider2D>(&collider);
    def.userData.pointer = reinterpret_cast<uintptr_t>(f.get());
    // CreateFixture clones the shape, so the local circle and box may go out of scope afterwards.
    f->fixture = slot.body->CreateFixture(&def);
    collider.fixture_ = f.get();
    slot.fixtures.push_back(std::move(f));
    slot.body->SetAwake(true);
}

void PhysicsNative::RemoveFixture(BodySlot& slot, Collider2D& collider) {
    auto it = std::find_if(slot.fixtures.begin(), slot.fixtures.end(),
                           [&](auto& f) { return f->collider == &collider; });
    if (it == slot.fixtures.end()) return;
    // Copied by value, because DestroyFixture frees the fixture that holds it.
    b2AABB box = (*it)->fixture->GetAABB(0);
    slot.body->DestroyFixture((*it)->fixture);
    collider.fixture_ = nullptr;
    slot.fixtures.erase(it);
    WakeAround(box);
}

// The margin of 0.1 units also reaches bodies that sit right beside the box without overlapping
// it.
void PhysicsNative::WakeAround(const b2AABB& box) {
    b2AABB grown = box;
    const b2Vec2 margin(0.1f, 0.1f);
    grown.lowerBound -= margin;
    grown.upperBound += margin;
    WakeQuery wake;
    world.QueryAABB(&wake, grown);
}

// Compares with the pose last written, not with the body's, because an interpolated transform
// normally lags behind its body. With x written as 200, a transform at 200.005 counts as unmoved,
// while 203 teleports the body.
bool PhysicsNative::SyncFromTransform(BodySlot& slot) {
    Vec2 local = LocalOf(*slot.object);
    float angle = slot.object->transform().localEulerZ;
    Vec2 d = local - slot.written;
    if (std::fabs(d.x) < kMovedEpsilon && std::fabs(d.y) < kMovedEpsilon &&
        std::fabs(angle - slot.writtenAngle) < kMovedEpsilon)
        return false;
    Vec2 units = local / owner.pixelsPerUnit;
    slot.body->SetTransform(ToB2(units), angle / kRadToDeg);
    slot.body->SetAwake(true);
    // Equal poses stop interpolation from sliding the object from its old place to the new one.
    slot.prev = slot.cur = units;
    slot.prevAngle = slot.curAngle = angle;
    slot.written = local;
    slot.writtenAngle = angle;
    return true;
}

// Changes under 1e-4 are skipped. The written pose stays as it was then, so slow drift adds up
// until it passes the limit and is applied.
void PhysicsNative::WriteTransform(BodySlot& slot, Vec2 units, float angle) {
    Vec2 local = units * owner.pixelsPerUnit;
    Vec2 d = local - slot.written;
    if (std::fabs(d.x) < 1e-4f && std::fabs(d.y) < 1e-4f &&
        std::fabs(angle - slot.writtenAngle) < 1e-4f)
        return;
    RectTransform& t = slot.object->transform();
    Vec2 world = owner.transform().LocalToWorld().Apply(local);
    t.SetPosition({world.x, world.y, t.localZ});
    t.localEulerZ = angle;
    // Read back, so the comparison with the transform later sees exactly what was written.
    slot.written = LocalOf(*slot.object);
    slot.writtenAngle = angle;
}

// Swapping the queue out first lets handlers cause new contacts without disturbing the loop; those
// wait for the next dispatch. Both colliders hear of the contact, each as the first argument of
// its own call.
void PhysicsNative::DispatchContacts() {
    if (begun.empty()) return;
    std::vector<Begun> batch;
    batch.swap(begun);
    auto deliver = [](const Handle<Collider2D>& self, const Handle<Collider2D>& other) {
        if (!self || !other) return;
        for (auto* handler : self->gameObject().GetComponents<IContactHandler2D>()) {
            // The handler before this one may have destroyed either collider.
            if (!self || !other) return;
            handler->OnContactBegin2D(*self.Get(), *other.Get());
        }
    };
    for (auto& c : batch) {
        deliver(c.a, c.b);
        deliver(c.b, c.a);
    }
}

// ---- world ----

PhysicsWorld::PhysicsWorld() : native_(std::make_unique<PhysicsNative>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Reflect(FieldVisitor& v) {
    v.Field("gravity", gravity);
    v.Field("pixelsPerUnit", pixelsPerUnit);
    v.Field("velocityIterations", velocityIterations);
    v.Field("positionIterations", positionIterations);
    v.Field("interpolate", interpolate);
}

PhysicsWorld* PhysicsWorld::Of(const GameObject& go) {
    return go.GetComponentInParent<PhysicsWorld>();
}

Vec2 PhysicsWorld::ToUnits(Vec2 canvasWorld) const {
    return transform().WorldToLocal().Apply(canvasWorld) / pixelsPerUnit;
}

Vec2 PhysicsWorld::ToCanvas(Vec2 units) const {
    return transform().LocalToWorld().Apply(units * pixelsPerUnit);
}

// The centre and radius are in simulation units; ToUnits converts a canvas point. The bounding box
// finds candidates and OverlapQuery then tests the exact circle.
std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 center, float radius) const {
    b2CircleShape probe;
    probe.m_radius = std::max(0.f, radius);
    b2Transform at(ToB2(center), b2Rot(0));
    OverlapQuery query(probe, at);
    b2AABB box;
    box.lowerBound = b2Vec2(center.x - radius, center.y - radius);
    box.upperBound = b2Vec2(center.x + radius, center.y + radius);
    native_->world.QueryAABB(&query, box);
    return std::move(query.found);
}

int PhysicsWorld::bodyCount() const {
    return int(native_->bodies.size());
}

int PhysicsWorld::awakeBodyCount() const {
    int n = 0;
    for (auto& s : native_->bodies) n += s->body->IsAwake() && s->body->GetType() != b2_staticBody;
    return n;
}

// The order matters: moves made by code must reach the bodies before the step, or the results
// written afterwards would overwrite them. Gravity is passed on each time, so a changed field
// takes effect with the next step.
void PhysicsWorld::StepNow(float dt) {
    PhysicsNative& n = *native_;
    for (auto& s : n.bodies) n.SyncFromTransform(*s);
    n.world.SetGravity(ToB2(gravity));
    n.world.Step(dt, velocityIterations, positionIterations);
    for (auto& s : n.bodies) {
        if (s->body->GetType() == b2_staticBody) continue;
        s->prev = s->cur;
        s->prevAngle = s->curAngle;
        s->cur = FromB2(s->body->GetPosition());
        s->curAngle = s->body->GetAngle() * kRadToDeg;
        if (!interpolate) n.WriteTransform(*s, s->cur, s->curAngle);
    }
    // Comes last, when Box2D is unlocked and the loops over bodies are done, so handlers may add
    // or remove bodies.
    n.DispatchContacts();
}

void PhysicsWorld::FixedUpdate() {
    StepNow(Time::fixedDeltaTime());
}

// Blends the last two poses by how far the frame lies past the latest fixed step. With steps of
// 0.02, a time of 1.05 and a fixed time of 1.04, alpha is 0.5, so x values of 2.0 and 2.2 show as
// 2.1. The picture thus trails the simulation by up to one step.
void PhysicsWorld::LateUpdate() {
    if (!interpolate) return;
    PhysicsNative& n = *native_;
    float step = Time::fixedDeltaTime();
    float alpha = Clamp01(float((Time::time() - Time::fixedTime()) / step));
    for (auto& s : n.bodies) {
        if (s->body->GetType() == b2_staticBody) continue;
        // A transform moved by code since the last write already holds the wanted pose, so it must
        // not be overwritten.
        if (n.SyncFromTransform(*s)) continue;
        n.WriteTransform(*s, Vec2::Lerp(s->prev, s->cur, alpha),
                         Lerp(s->prevAngle, s->curAngle, alpha));
    }
}

void RegisterPhysicsComponents() {
    // The first name stands for the whole group, so a repeated call registers nothing.
    if (ComponentFactory::Has("PhysicsWorld")) return;
    ComponentFactory::Register<PhysicsWorld>("PhysicsWorld");
    ComponentFactory::Register<Rigidbody2D>("Rigidbody2D");
    ComponentFactory::Register<CircleCollider2D>("CircleCollider2D");
    ComponentFactory::Register<BoxCollider2D>("BoxCollider2D");
}

}  // namespace engine
