#pragma once
// Keeps its element turning clockwise at a steady speed.
#include "engine/core/Component.h"

namespace vumo::cashRedPacket {

class RedPacketSelfRotate : public engine::Component {
public:
    float rotateSpeed = 60;  // degrees per second
    float rotateCount = 0;   // current angle, degrees

    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
