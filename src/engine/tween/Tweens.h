#pragma once
// Making tweens: generic value tweens, sequences, delayed calls, and killing by target.
//
//   Tweens::To([this] { return volume_; }, [this](float v) { SetVolume(v); }, 0.f, 1.5f)
//       .SetTarget(this);
#include <functional>
#include <type_traits>

#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine::Tweens {

// Hands a tween to the service; a dead ref when tweens are not installed.
TweenRef Play(std::shared_ptr<Tween> tween);

// Tweens whatever the getter reads (float, Vec2, Vec3, Color, or a type with TweenMath
// overloads) to `endValue`; the start value is read once the delay is over.
template <class T>
TweenRef To(std::function<std::type_identity_t<T>()> getter,
            std::function<void(std::type_identity_t<T>)> setter, T endValue, float duration) {
    return Play(
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

// The same, dying with `target` (a component whose state the getter and setter reach).
template <class T>
TweenRef To(Handle<Object> target, std::function<std::type_identity_t<T>()> getter,
            std::function<void(std::type_identity_t<T>)> setter, T endValue, float duration) {
    return To<T>(std::move(getter), std::move(setter), endValue, duration)
        .SetTarget(std::move(target));
}

SequenceRef Sequence();

// Calls `fn` after `seconds` (scaled time unless asked otherwise).
TweenRef DelayedCall(float seconds, std::function<void()> fn, bool unscaledTime = false);

// Independent tweens only (nested ones go with their sequence). Return how many were killed.
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object* target);

}  // namespace engine::Tweens
