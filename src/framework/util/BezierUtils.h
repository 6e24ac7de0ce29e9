#pragma once
// Curve points for flying icons and decorative paths.
#include <vector>

#include "engine/core/Math.h"

namespace ZKFramework {

class BezierUtils {
public:
    // The quadratic Bezier point (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
    static engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                  engine::Vec3 p2);
    // segmentNum points at t = i / segmentNum for i = 1..segmentNum: the start is left out,
    // the end comes last.
    static std::vector<engine::Vec3> GetBeizerList(engine::Vec3 start, engine::Vec3 control,
                                                   engine::Vec3 end, int segmentNum);
    // num points (i = 0..num-1) at (i r cos(i pi / 10), i r sin(i pi / 10), centre.z).
    static std::vector<engine::Vec3> ArchimedesCurve(engine::Vec3 centre, int num, float radius);
    // `points` points at angles c, 2c, ... with c = 2 pi / points * circles, around the
    // centre's x and y with z 0: r = a + b theta, or r = a e^(b theta).
    static std::vector<engine::Vec3> GenerateArchimedeanSpirals(int points, engine::Vec3 centre,
                                                                int circles, float a, float b);
    static std::vector<engine::Vec3> GenerateLogarithmicSpirals(int points, engine::Vec3 centre,
                                                                int circles, float a, float b);
    // s points, each the previous one (first `surround`) turned 2 degrees about the up (y)
    // axis around the centre, at 10 x a weight clamped to 0..1 from it; the weights run
    // 5, 5 - 1, 4 - 2, ... .
    static std::vector<engine::Vec3> ss(int s, engine::Vec3 surround, engine::Vec3 centre);
};

}  // namespace ZKFramework
