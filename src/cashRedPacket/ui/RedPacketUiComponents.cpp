#include "cashRedPacket/ui/RedPacketUiComponents.h"

#include "cashRedPacket/ui/Red1GetCashChoseItem.h"
#include "cashRedPacket/ui/Red2UiComponents.h"
#include "cashRedPacket/ui/RedEnvelopeManager.h"
#include "cashRedPacket/ui/RedPacketTipsManager.h"
#include "engine/core/ComponentFactory.h"

namespace vumo::cashRedPacket {

void RegisterRedPacketUiComponents() {
    engine::ComponentFactory::Register<RedPacketTipsManager>("RedPacketTipsManager");
    engine::ComponentFactory::Register<RedEnvelopeManager>("RedEnvelopeManager");
    engine::ComponentFactory::Register<Red1GetCashChoseItem>("Red1GetCashChoseItem");
    RegisterRed2UiComponents();
}

}  // namespace vumo::cashRedPacket
