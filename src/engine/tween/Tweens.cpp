/*
 * Free functions that look up the running service on each call and forward to it. Without a
 * service they return a dead ref, 0 or false, so callers need no check of their own.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenService.h"

namespace engine::Tweens {

TweenRef Play(std::shared_ptr<Tween> tween) {
    TweenService* service = TweenService::Current();
    return service ? service->Add(std::move(tween)) : TweenRef();
}

SequenceRef Sequence() {
    auto sequence = std::make_shared<engine::Sequence>();
    // Play returns a plain TweenRef, so the typed handle is built from this weak pointer, taken
    // before the move. If Play fails, the sequence is already gone and a dead ref is returned.
    std::weak_ptr<engine::Sequence> weak = sequence;
    return Play(std::move(sequence)) ? SequenceRef(std::move(weak)) : SequenceRef();
}

TweenRef DelayedCall(float seconds, std::function<void()> fn, bool unscaledTime) {
    auto call = std::make_shared<engine::Sequence>();
    call->AppendInterval(seconds);
    call->AppendCallback(std::move(fn));
    call->SetUnscaled(unscaledTime);
    return Play(std::move(call));
}

int Kill(const Object* target, bool complete) {
    TweenService* service = TweenService::Current();
    return service ? service->Kill(target, complete) : 0;
}

int KillAll(bool complete) {
    TweenService* service = TweenService::Current();
    return service ? service->KillAll(complete) : 0;
}

bool IsTweening(const Object* target) {
    TweenService* service = TweenService::Current();
    return service && service->IsTweening(target);
}

}  // namespace engine::Tweens
