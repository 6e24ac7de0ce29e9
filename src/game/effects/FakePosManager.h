#pragma once
// Position followers: a FakePos moves its target onto its own place; the manager shows each
// follower exactly when its target (and the target's parent) shows, and a frame later moves
// every target. The manager is found, never made: Instance() is null without one.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

class FakePos : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

    void Refresh();
    void Reflect(engine::FieldVisitor& v) override;
};

class FakePosManager : public engine::Component {
public:
    static FakePosManager* Instance() { return instance_.Get(); }

    engine::RefList<FakePos> fakePoses;

    void Init();

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Routine MoveNextFrame();
    static inline engine::Handle<FakePosManager> instance_;
};
