/*
 * Anim sets the scale to zero and arms Update, which adds twice the frame time until it reaches 1
 * and disarms itself.
 */
#include "framework/gameui/ScaleAnim.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

void ScaleAnim::Anim() {
    scale_ = 0;
    animating_ = true;
    transform().localScale = {0, 0, 1};
}

void ScaleAnim::Update() {
    if (!animating_) return;
    scale_ = std::min(1.f, scale_ + engine::Time::deltaTime() * 2);
    transform().localScale = {scale_, scale_, 1};
    animating_ = scale_ < 1;
}
