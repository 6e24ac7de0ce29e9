#pragma once
// The floating ad bubble's keeper: every few level starts after a pick-up it lets the bubble
// out at one of four anchors and bounces it around inside them until the player taps it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/runtime/PublishedInstance.h"
#include "game/ADBubble.h"

class ADBubble;

class ADBubbleManager : public engine::Component {
public:
    static ADBubbleManager* Instance() { return instance_.Get(); }

    // The area the bubble moves in (this object when unset).
    engine::OptionalRef<engine::GameObject> rect;
    engine::RefList<engine::GameObject>
        poss;  // left, bottom, right, top anchors (also start points)
    engine::Ref<ADBubble> adBubble;
    bool startMove = false;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    int times = 0;  // level starts since the last pick-up
    float speed = 100;
    engine::Vec3 dir, nexPos, displacement;

    // Takes the bounds from the anchors and picks a first direction.
    void Init();
    // At a level start that follows a passed level.
    void ShowBubble();
    void HideBubble();
    void ChangeState();
    // True when the point lies outside the bounds.
    bool CheckPos(float x, float y, float z) const;
    engine::Vec2 GetRandomPos();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    ADBubble* Bubble() const;
    engine::Vec2 AnchorPos(size_t i) const;
    static inline PublishedInstance<ADBubbleManager> instance_;
};
