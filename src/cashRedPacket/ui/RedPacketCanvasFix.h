#pragma once
// Matches the screen scaler to the screen's height on squat screens (tablets), else its width.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class CanvasScaler;
}

namespace vumo::cashRedPacket {

class RedPacketCanvasFix : public engine::Component {
public:
    engine::CanvasScaler* canvasScaler = nullptr;
    float fix = 16.f / 9.f;

    void Awake() override;
    // 1 (height) when height / width is below 1.35, else 0 (width).
    static float MatchFor(engine::Vec2 screenSize);
};

}  // namespace vumo::cashRedPacket
