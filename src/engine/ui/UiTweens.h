#pragma once
// Tweens of UI components. Each targets its component, so it dies with it and
// Tweens::Kill(&component) stops it.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

TweenRef DoFade(Graphic& graphic, float to, float duration);
TweenRef DoFade(CanvasGroup& group, float to, float duration);
TweenRef DoColor(Graphic& graphic, Color to, float duration);
TweenRef DoFillAmount(Image& image, float to, float duration);

}  // namespace engine
