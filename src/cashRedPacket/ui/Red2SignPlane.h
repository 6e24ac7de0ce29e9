#pragma once
// The strategy-"B" seven-day sign-in entry on the main screen, with a guide hand until today's
// sign-in is done; hidden once seven days are signed.
#include <vector>

#include "cashRedPacket/core/RedPacketEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/FEvent.h"

namespace vumo::cashRedPacket {

class Red2SignPlane : public engine::Component {
public:
    engine::Ref<engine::Button> mainBtn;
    engine::Ref<engine::GameObject> allParent;
    engine::OptionalRef<engine::GameObject> guideHand;

    void CheckShowState();
    void RefreshGuideHand();
    void RefreshGuideEvent(GuideType type);

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    std::vector<vumo::uiframework::FEventConnection> subscriptions_;
};

}  // namespace vumo::cashRedPacket
