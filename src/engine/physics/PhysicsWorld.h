#pragma once
// A 2D rigid-body world, stepped at the engine's fixed step. Its bodies are the Rigidbody2D and
// Collider2D components on objects below it. Positions convert between the world object's own
// canvas space and simulation units through `pixelsPerUnit`, the one scale between the two;
// everything this module's interface takes or returns is in simulation units unless it says
// canvas. Moved bodies are drawn interpolated between the last two steps.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
struct PhysicsNative;

// Components beside a collider get this after the step in which it began touching another.
struct IContactHandler2D {
    virtual ~IContactHandler2D() = default;
    virtual void OnContactBegin2D(Collider2D& self, Collider2D& other) = 0;
};

class PhysicsWorld final : public Component {
public:
    Vec2 gravity{0, -9.81f};    // units per second squared
    float pixelsPerUnit = 100;  // canvas units per simulation unit
    int velocityIterations = 8;
    int positionIterations = 3;
    bool interpolate = true;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // A point in canvas world space (RectTransform::position) <-> simulation units.
    Vec2 ToUnits(Vec2 canvasWorld) const;
    Vec2 ToCanvas(Vec2 units) const;
    float UnitsToCanvas(float units) const { return units * pixelsPerUnit; }
    float CanvasToUnits(float canvas) const { return canvas / pixelsPerUnit; }

    // Enabled colliders overlapping the circle, each once.
    std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius) const;
    // One step of `dt` seconds now; FixedUpdate takes one per fixed step.
    void StepNow(float dt);
    int bodyCount() const;
    int awakeBodyCount() const;

    // The world an object's bodies belong to: the nearest one at or above it.
    static PhysicsWorld* Of(const GameObject& go);

    void FixedUpdate() override;
    void LateUpdate() override;
    void Reflect(FieldVisitor& v) override;

    PhysicsNative& native() { return *native_; }
    const PhysicsNative& native() const { return *native_; }

private:
    std::unique_ptr<PhysicsNative> native_;
};

}  // namespace engine
