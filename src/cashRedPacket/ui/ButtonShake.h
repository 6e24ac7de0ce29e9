#pragma once
// The shake of the red-packet buttons that call for a tap: a swing to `angle` and back, then
// smaller swings, a pause, over and over. Made paused; its owner plays and pauses it.
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace vumo::cashRedPacket {

engine::SequenceRef MakeButtonShake(engine::RectTransform& button, float angle, float duration);

}  // namespace vumo::cashRedPacket
