#pragma once
// Reshapes the image beside it into a filled circle, a part of one (clockwise from the right),
// or a lower half circle closed by a flat top.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Image;
}

namespace vumo::cashRedPacket {

class RedPacketCircleImage : public engine::Component, public engine::IMeshModifier {
public:
    float fillPercent = 1;
    int segements = 30;
    bool IsTopRect = false;
    engine::Image* image = nullptr;
    float uvCenterX = 0, uvCenterY = 0, uvScaleX = 0, uvScaleY = 0;
    float vertexCenterX = 0, vertexCenterY = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::FieldVisitor& v) override;
    void ModifyMesh(engine::Mesh& mesh) override;

private:
    void Invalidate();
};

}  // namespace vumo::cashRedPacket
