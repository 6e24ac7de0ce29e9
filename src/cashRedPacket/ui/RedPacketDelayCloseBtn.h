#pragma once
// A close button that first counts down (3, 2, 1) and only then appears.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

class RedPacketDelayCloseBtn : public engine::Component {
public:
    engine::Ref<engine::GameObject> allCloseObj;
    engine::Ref<engine::Text> numCount;
    engine::Ref<engine::Button> closeBtn;

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;

    void StartCount(int time);
    void ShowClose();
    // The button runs `action` and nothing else.
    void AddCloseAction(std::function<void()> action);

private:
    engine::Routine Count(int time);
    engine::RoutineHandle count_;
};

}  // namespace vumo::cashRedPacket
