/*
 * Matches followers to their targets' visibility, then moves the targets onto the followers. Init
 * does the first part at once and starts a routine for the second. Nothing here watches the
 * targets, so Init has to be called again after one is shown or hidden.
 */
#include "game/effects/FakePosManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

void FakePos::Reflect(engine::FieldVisitor& v) {
    v.Field("target", target);
}

void FakePos::Refresh() {
    if (engine::GameObject* moved = target.Get())
        moved->transform().SetPosition(transform().position());
}

void FakePosManager::Reflect(engine::FieldVisitor& v) {
    v.Field("fakePoses", fakePoses);
}

void FakePosManager::Awake() {
    instance_ = engine::Handle<FakePosManager>(this);
}

void FakePosManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void FakePosManager::Init() {
    for (size_t i = 0; i < fakePoses.size(); ++i) {
        FakePos* follower = fakePoses[i];
        if (!follower) continue;
        engine::GameObject* moved = follower->target.Get();
        engine::GameObject* parent = moved ? moved->parent() : nullptr;
        // activeSelf tells only an object's own state, so the parent is asked too; higher
        // ancestors are not looked at. An empty target hides its follower, and a target without a
        // parent counts by its own state.
        const bool shown = moved && moved->activeSelf() && (!parent || parent->activeSelf());
        if (follower->gameObject().activeSelf() != shown) follower->gameObject().SetActive(shown);
    }
    StartRoutine(MoveNextFrame(), "FakePosManager.Init");
}

// A frame later, once layouts have placed the followers.
engine::Routine FakePosManager::MoveNextFrame() {
    co_await engine::NextFrame{};
    for (size_t i = 0; i < fakePoses.size(); ++i)
        if (FakePos* follower = fakePoses[i]) follower->Refresh();
}
