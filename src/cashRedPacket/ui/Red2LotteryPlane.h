#pragma once
// The main-screen entry of the strategy-"B" lottery wheel, with blinking lamps: shown once the
// player has passed a level while the lottery is switched on and the total money is below the
// module's limit.
#include <vector>

#include "cashRedPacket/ui/Red2LotteryLamps.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/FEvent.h"

namespace vumo::cashRedPacket {

class Red2LotteryPlane : public engine::Component {
public:
    engine::Ref<engine::Button> mainBtn;
    engine::Ref<engine::GameObject> allParent;
    engine::OptionalRef<engine::GameObject> lightList;
    Red2LotteryLamps lightEffect;

    void CheckShowState();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    std::vector<vumo::uiframework::FEventConnection> subscriptions_;
};

}  // namespace vumo::cashRedPacket
