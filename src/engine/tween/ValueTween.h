#pragma once
// A tween between two values read and written through a getter and a setter.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// How tweened values mix; overload Lerp and Add for another type to tween it.
namespace TweenMath {
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return Vec3::Lerp(a, b, t);
}
inline Color Lerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
inline float Add(float a, float b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
}  // namespace TweenMath

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          value_(endValue) {}

protected:
    // The start value is read when play begins, after the delay.
    void Startup() override {
        T current = getter_();
        T given = relative_ ? TweenMath::Add(current, value_) : value_;
        start_ = from_ ? given : current;
        end_ = from_ ? current : given;
    }
    // Incremental loops carry on past the end: lap n plays from start + n * (end - start).
    void Render(float eased, int loopOffset) override {
        setter_(TweenMath::Lerp(start_, end_, eased + float(loopOffset)));
    }

private:
    Getter getter_;
    Setter setter_;
    T value_;
    T start_{}, end_{};
};

}  // namespace engine
