/*
 * Evaluates keyframed curves and builds a few simple ones. The constructor and AddKey leave the
 * keys in time order, and Evaluate relies on that order for its binary search. A time outside the
 * key range is first clamped or folded back into it, then blended within its segment.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Brings `t` into [start, start + length] as the wrap mode asks; Clamp modes never get here.
float Wrap(float t, float start, float length, WrapMode mode) {
    // Using floor, not truncation, also brings times before the start into range. With start 1 and
    // length 2, Loop maps t = 6 to offset 5 - 2*2 = 1, so 2, and t = 0 to offset -1 + 2 = 1, also
    // 2.
    float offset = t - start;
    if (mode == WrapMode::Loop) return start + (offset - length * std::floor(offset / length));
    // PingPong: forward on even laps, backward on odd ones.
    float period = 2 * length;
    // With start 0 and length 2 the period is 4, so t = 3 gives m = 3, past the turn, and returns
    // 4 - 3 = 1.
    float m = offset - period * std::floor(offset / period);
    return start + (m <= length ? m : period - m);
}

bool Clamps(WrapMode mode) {
    return mode == WrapMode::Clamp || mode == WrapMode::ClampForever;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
    // Stable, so keys sharing a time keep their given order; Evaluate jumps there from the first
    // one's value to the last one's.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(Keyframe key) {
    // The upper bound puts a new key behind existing ones of the same time.
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    auto index = at - keys.begin();
    keys.insert(at, key);
    return int(index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const Keyframe& first = keys.front();
    const Keyframe& last = keys.back();
    float length = last.time - first.time;
    if (time < first.time) {
        // A zero length, as with a single key, must return here because Wrap divides by it.
        if (Clamps(preWrapMode) || length <= 0) return first.value;
        time = Wrap(time, first.time, length, preWrapMode);
    } else if (time > last.time) {
        if (Clamps(postWrapMode) || length <= 0) return last.value;
        time = Wrap(time, first.time, length, postWrapMode);
    }
    // The first key strictly after `time`; the segment is [it - 1, it].
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // Reached when `time` is exactly the last key's time, which no key follows.
    if (it == keys.end()) return last.value;
    if (it == keys.begin()) return first.value;
    const Keyframe& k0 = *(it - 1);
    const Keyframe& k1 = *it;
    float dt = k1.time - k0.time;
    // A step holds the left value until k1's own time, where the search already picks the next
    // segment.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are per unit of time while s runs from 0 to 1, hence the scaling by dt.
    float m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 +
           (-2 * s3 + 3 * s2) * k1.value + (s3 - s2) * m1;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    float span = timeEnd - timeStart;
    // Equal times would divide by zero, so the slope becomes flat.
    float slope = span == 0 ? 0 : (valueEnd - valueStart) / span;
    return AnimationCurve(
        {{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

}  // namespace engine
