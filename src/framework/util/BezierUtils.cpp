/*
 * Samples points along curves: a Bezier through one control point, several spirals, and a stepwise
 * turn around a centre. Each list is computed in one call and no state is kept.
 */
#include "framework/util/BezierUtils.h"

#include <cmath>
#include <numbers>

namespace ZKFramework {

using engine::Vec3;

// Quadratic blend of three points whose weights add up to 1; at t = 0.5 they are 0.25, 0.5 and
// 0.25.
Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<Vec3> BezierUtils::GetBeizerList(Vec3 start, Vec3 control, Vec3 end, int segmentNum) {
    std::vector<Vec3> points;
    if (segmentNum <= 0) return points;
    points.reserve(size_t(segmentNum));
    // Starts at 1, so the start point is left out and the last point is the end: four segments
    // sample t = 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= segmentNum; ++i)
        points.push_back(
            CalculateCubicBezierPoint(float(i) / float(segmentNum), start, control, end));
    return points;
}

std::vector<Vec3> BezierUtils::ArchimedesCurve(Vec3 centre, int num, float radius) {
    std::vector<Vec3> points;
    for (int i = 0; i < num; ++i) {
        // Each step turns 18 degrees, so 20 points make one turn; i = 5 lies at 90 degrees and
        // distance 5 * radius.
        float angle = float(i) * std::numbers::pi_v<float> / 10;
        float r = float(i) * radius;
        points.push_back({r * std::cos(angle), r * std::sin(angle), centre.z});
    }
    return points;
}

namespace {
template <class Radius>
std::vector<Vec3> Spiral(int points, Vec3 centre, int circles, Radius radius) {
    std::vector<Vec3> out;
    if (points <= 0) return out;
    // The last point reaches theta = 2 * pi * circles; 100 points over 2 circles advance 7.2
    // degrees each.
    float step = 2 * std::numbers::pi_v<float> / float(points) * float(circles);
    for (int i = 1; i <= points; ++i) {
        float theta = step * float(i);
        float r = radius(theta);
        out.push_back({centre.x + r * std::cos(theta), centre.y + r * std::sin(theta), 0});
    }
    return out;
}
}  // namespace

std::vector<Vec3> BezierUtils::GenerateArchimedeanSpirals(int points, Vec3 centre, int circles,
                                                          float a, float b) {
    return Spiral(points, centre, circles, [a, b](float theta) { return a + b * theta; });
}

std::vector<Vec3> BezierUtils::GenerateLogarithmicSpirals(int points, Vec3 centre, int circles,
                                                          float a, float b) {
    // The radius is multiplied by a constant factor per step; b = 0 gives a circle of radius a.
    return Spiral(points, centre, circles, [a, b](float theta) { return a * std::exp(b * theta); });
}

std::vector<Vec3> BezierUtils::ss(int s, Vec3 surround, Vec3 centre) {
    std::vector<Vec3> out;
    // Two degrees per step.
    const float turn = 2 * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn), sn = std::sin(turn);
    Vec3 previous = surround;
    float weight = 5;
    for (int k = 0; k < s; ++k) {
        // The weight runs 5, 4, 2, -1, so after clamping the first three points lie 10 from the
        // centre and the fourth on it.
        if (k > 0) weight -= float(k);
        Vec3 d = previous - centre;
        // A turn about +y: x' = x cos + z sin, z' = -x sin + z cos.
        Vec3 turned{d.x * c + d.z * sn, d.y, -d.x * sn + d.z * c};
        float length = std::sqrt(turned.x * turned.x + turned.y * turned.y + turned.z * turned.z);
        // Once a point sits on the centre there is no direction left; the zero vector avoids a
        // division by zero.
        Vec3 direction = length > 0 ? turned * (1 / length) : Vec3{};
        previous = centre + direction * (10 * engine::Clamp01(weight));
        out.push_back(previous);
    }
    return out;
}

}  // namespace ZKFramework
