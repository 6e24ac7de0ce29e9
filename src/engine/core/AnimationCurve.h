#pragma once
// Keyframed curves: cubic Hermite segments between keys, wrapped outside the key range.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;  // slopes (value per unit of time); infinite: a step
    bool operator==(const Keyframe&) const = default;
};

// Clamp (also known as Once) and ClampForever both hold the end value.
enum class WrapMode { Clamp, Loop, PingPong, ClampForever };

class AnimationCurve {
public:
    std::vector<Keyframe> keys;  // sorted by time
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keyframes);  // sorts them

    // 0 without keys; the only key's value with one.
    float Evaluate(float time) const;
    // Inserts in time order; returns the new key's index.
    int AddKey(Keyframe key);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    bool operator==(const AnimationCurve&) const = default;
};

}  // namespace engine
