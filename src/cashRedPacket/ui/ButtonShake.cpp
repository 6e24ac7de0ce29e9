/*
 * Builds one endless tween sequence that rocks the button about Z, with each swing returning to
 * its start before the next one begins.
 */
#include "cashRedPacket/ui/ButtonShake.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"

namespace vumo::cashRedPacket {

engine::SequenceRef MakeButtonShake(engine::RectTransform& button, float angle, float duration) {
    engine::SequenceRef shake = engine::Tweens::Sequence();
    // Time shrinks with the angle, so a pass lasts 9.6 * duration plus the pause.
    for (float scale : {1.f, -1.f, 0.8f, -0.8f, 0.6f, -0.6f})
        shake.Append(engine::DoRotateZ(button, angle * scale, duration * std::abs(scale))
                         .SetLoops(2, engine::LoopType::Yoyo));
    shake.AppendInterval(0.35f);
    shake.SetLoops(-1).SetAutoKill(false).SetTarget(engine::Handle<engine::Object>(&button));
    shake.Pause();
    return shake;
}

}  // namespace vumo::cashRedPacket
