#pragma once
// Tweens of a RectTransform. Each one targets the transform, so it dies with its object and
// Tweens::Kill(&transform) stops it.
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

TweenRef DoMove(RectTransform& t, Vec3 worldTo, float duration);
TweenRef DoLocalMove(RectTransform& t, Vec3 to, float duration);
TweenRef DoAnchorPos(RectTransform& t, Vec2 to, float duration);
TweenRef DoAnchorPosX(RectTransform& t, float to, float duration);
TweenRef DoAnchorPosY(RectTransform& t, float to, float duration);
TweenRef DoScale(RectTransform& t, float to, float duration);
TweenRef DoScale(RectTransform& t, Vec3 to, float duration);
TweenRef DoScaleX(RectTransform& t, float to, float duration);
TweenRef DoScaleY(RectTransform& t, float to, float duration);
TweenRef DoRotateZ(RectTransform& t, float degrees, float duration);
// Through the points, starting from the current position, at constant speed along the path.
TweenRef DoLocalPath(RectTransform& t, std::vector<Vec3> points, float duration,
                     PathType type = PathType::Linear);
TweenRef DoPath(RectTransform& t, std::vector<Vec3> worldPoints, float duration,
                PathType type = PathType::Linear);
// Scale swings around its current value by `punch`, `vibrato` times, fading to rest.
TweenRef DoPunchScale(RectTransform& t, Vec3 punch, float duration, int vibrato = 10);

}  // namespace engine
