/*
 * Checks the easing functions at hand-computed points, at both ends of the range, and for
 * overshoot where the curve is meant to leave it.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Ease;

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The mirrored forms follow from each other: OutBounce(0.5) is 0.765625, so InBounce(0.5) is 1
    // - 0.765625 = 0.234375, and InOutBounce(0.25) is half of that.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},  {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << int(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
    // Walks the enum by number, so an ease is covered only if it is declared between Linear and
    // InOutBounce.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(engine::Evaluate(Ease(e), 0), 0, 1e-5f) << e;
        EXPECT_NEAR(engine::Evaluate(Ease(e), 1), 1, 1e-5f) << e;
    }
}

TEST(EaseTest, OvershootingEasesLeaveTheRange) {
    // Largest value over 101 evenly spaced samples, both ends included.
    auto peak = [](Ease e) {
        float m = 0;
        for (int i = 0; i <= 100; ++i) m = std::max(m, engine::Evaluate(e, i / 100.f));
        return m;
    };
    EXPECT_GT(peak(Ease::OutBack), 1.05f);
    EXPECT_GT(peak(Ease::OutElastic), 1.05f);
    EXPECT_LE(peak(Ease::OutQuad), 1.f);
}
