/*
 * Checks curve evaluation at single points: inside segments, on keys, with too few keys, and
 * outside the key range under each wrap mode. Each table row carries its own curve or mode, and
 * comparisons allow a small float error. The last test builds a curve key by key instead of
 * through a constructor.
 */
#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST(AnimationCurveTest, HermiteSegments) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float t, expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Keys list time, value, in tangent, out tangent. In the 2 s segment at its midpoint, the
    // right value adds 0.5 and the slope adds 0.125 * 1 * 2, giving 0.75.
    const Case cases[] = {
        {"linear helper is exact", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"linear helper middle", AnimationCurve::Linear(1, 4, 3, 0), 2, 2},
        {"ease in-out smoothstep", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"constant", AnimationCurve::Constant(0, 5, 3), 2.5f, 3},
        // Tangents are slopes per second, scaled by the segment's length (2 s here).
        {"tangent scaled by dt", AnimationCurve({{0, 0, 0, 1}, {2, 1, 0, 0}}), 1, 0.75f},
        {"in tangent of the right key", AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 0}}), 0.5f, 0.25f},
        {"middle key", AnimationCurve({{0, 0}, {1, 1}, {2, 0}}), 1.5f, 0.5f},
        {"infinite tangent steps", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 0.99f, 1},
        {"step reaches the next key", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 1, 5},
        {"keys sorted on construction", AnimationCurve({{2, 1}, {0, 0}}), 1, 0.5f},
        {"no keys", AnimationCurve(), 3, 0},
        {"single key", AnimationCurve({{1, 7}}), -4, 7},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, WrapModes) {
    struct Case {
        WrapMode mode;
        float t, expected;
    };
    // Loop keeps the fraction, so -0.25 becomes 0.75. PingPong repeats every 2 s and mirrors the
    // second half: 1.25 gives 2 - 1.25 = 0.75.
    const Case cases[] = {
        {WrapMode::Clamp, 5, 1},
        {WrapMode::Clamp, -1, 0},
        {WrapMode::ClampForever, 5, 1},
        {WrapMode::ClampForever, -1, 0},
        {WrapMode::Loop, 1.25f, 0.25f},
        {WrapMode::Loop, -0.25f, 0.75f},
        {WrapMode::Loop, 3.5f, 0.5f},
        {WrapMode::PingPong, 1.25f, 0.75f},
        {WrapMode::PingPong, 2.25f, 0.25f},
        {WrapMode::PingPong, -0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        // On this line value equals time, so the result is the wrapped time itself.
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        curve.preWrapMode = curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f) << int(c.mode) << " at " << c.t;
    }
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
    AnimationCurve curve;
    curve.AddKey({1, 10});
    curve.AddKey({0, 0});
    // The return value is the index after sorting: 0.5 lands between the keys at 0 and 1.
    EXPECT_EQ(curve.AddKey({0.5f, 2}), 1);
    ASSERT_EQ(curve.keys.size(), 3u);
    EXPECT_EQ(curve.keys[0].time, 0);
    EXPECT_EQ(curve.keys[2].time, 1);
    EXPECT_NEAR(curve.Evaluate(0.5f), 2, 1e-6f);
}
