#pragma once
// A pointing hand that moves back and forth between two marks for as long as it is shown. Kept
// self-contained: any window or plane places one in its layout and shows or hides it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace vumo::cashRedPacket {

class Red3GuideHand : public engine::Component {
public:
    static constexpr float kMoveSeconds = 0.8f;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> startPos;
    engine::Ref<engine::GameObject> endPos;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
    bool IsMoving() const { return anim_.IsActive(); }

private:
    engine::SequenceRef anim_;
};

}  // namespace vumo::cashRedPacket
