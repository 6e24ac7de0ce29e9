// Curve points of the flying icons and the spirals.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "framework/util/BezierUtils.h"

namespace {

using engine::Vec3;
using ZKFramework::BezierUtils;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(BezierUtilsTest, QuadraticPointsSkipTheStartAndEndOnTheEnd) {
    Vec3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 2};
    ExpectNear(BezierUtils::CalculateCubicBezierPoint(0.5f, p0, p1, p2), {2, 2, 0.5f});
    auto points = BezierUtils::GetBeizerList(p0, p1, p2, 4);
    ASSERT_EQ(points.size(), 4u);
    const float ts[] = {0.25f, 0.5f, 0.75f, 1.f};
    for (int i = 0; i < 4; ++i) {
        float t = ts[i], u = 1 - t;
        ExpectNear(points[i], p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
    }
    ExpectNear(points.back(), p2);
    EXPECT_TRUE(BezierUtils::GetBeizerList(p0, p1, p2, 0).empty());
}

TEST(BezierUtilsTest, SpiralsAndTheArchimedesCurve) {
    const float pi = std::numbers::pi_v<float>;
    auto arch = BezierUtils::GenerateArchimedeanSpirals(4, {10, 20, 5}, 1, 1, 2);
    ASSERT_EQ(arch.size(), 4u);
    // c = pi / 2: the first point at theta = pi / 2 with r = 1 + pi.
    ExpectNear(arch[0], {10, 20 + 1 + pi, 0});
    auto log = BezierUtils::GenerateLogarithmicSpirals(2, {0, 0, 0}, 1, 1, 0);
    ExpectNear(log[0], {-1, 0, 0});
    ExpectNear(log[1], {1, 0, 0});
    auto curve = BezierUtils::ArchimedesCurve({7, 7, 3}, 11, 2);
    ASSERT_EQ(curve.size(), 11u);
    ExpectNear(curve[0], {0, 0, 3});
    ExpectNear(curve[5], {0, 10, 3});
    ExpectNear(curve[10], {-20, 0, 3});
}

TEST(BezierUtilsTest, SurroundPointsTurnAroundTheCentreAndShrinkWithTheirWeights) {
    auto points = BezierUtils::ss(4, {10, 0, 0}, {0, 0, 0});
    ASSERT_EQ(points.size(), 4u);
    // Weights 5, 4, 2 clamp to 1 (distance 10); the fourth (-1) is at the centre.
    const float step = 2 * std::numbers::pi_v<float> / 180;
    for (int k = 0; k < 3; ++k)
        ExpectNear(points[k], {10 * std::cos(step * (k + 1)), 0, -10 * std::sin(step * (k + 1))});
    ExpectNear(points[3], {0, 0, 0});
}

}  // namespace
