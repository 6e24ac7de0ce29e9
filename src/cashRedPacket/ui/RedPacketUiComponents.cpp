#include "cashRedPacket/ui/RedPacketUiComponents.h"

#include "cashRedPacket/ui/Red2UiComponents.h"
#include "cashRedPacket/ui/RedPacketTipsManager.h"
#include "engine/core/ComponentFactory.h"

namespace vumo::cashRedPacket {

void RegisterRedPacketUiComponents() {
    engine::ComponentFactory::Register<RedPacketTipsManager>("RedPacketTipsManager");
    RegisterRed2UiComponents();
}

}  // namespace vumo::cashRedPacket
