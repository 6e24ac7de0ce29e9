#include "framework/gameui/ButtonScale.h"

#include "engine/tween/TransformTweens.h"

void ButtonScale::DoScale() {
    // A pop still running would otherwise start from its enlarged scale and creep upward.
    if (pop_.IsActive()) pop_.Kill(true);
    pop_ = engine::DoScale(transform(), 1.2f, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
}
