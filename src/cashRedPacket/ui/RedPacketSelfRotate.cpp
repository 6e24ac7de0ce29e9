/*
 * Subtracts degrees in proportion to frame time, so the turning speed does not depend on the frame
 * rate.
 */
#include "cashRedPacket/ui/RedPacketSelfRotate.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

namespace vumo::cashRedPacket {

void RedPacketSelfRotate::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("rotateSpeed", rotateSpeed);
}

void RedPacketSelfRotate::Update() {
    rotateCount -= engine::Time::deltaTime() * rotateSpeed;
    // Keeps the angle small without a visible jump: -361 becomes -1.
    if (rotateCount < -360) rotateCount += 360;
    transform().localEulerZ = rotateCount;
}

}  // namespace vumo::cashRedPacket
