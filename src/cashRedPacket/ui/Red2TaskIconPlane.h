#pragma once
// The main-screen icon of the task window, shown once the red-packet login has succeeded while
// tasks are switched on and the total money is below the configured limit.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace vumo::cashRedPacket {

class Red2TaskIconPlane : public engine::Component {
public:
    engine::Ref<engine::Button> mainBtn;

    // Also read by the manager's badges.
    static bool isOpen();
    void RefreshOpenState();

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
