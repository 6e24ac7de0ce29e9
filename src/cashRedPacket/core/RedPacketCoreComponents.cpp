#include "cashRedPacket/core/RedPacketCoreComponents.h"

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketMainThreadDispatcher.h"
#include "engine/core/ComponentFactory.h"

namespace vumo::cashRedPacket {

void RegisterRedPacketCoreComponents() {
    engine::ComponentFactory::Register<RedPacketMainThreadDispatcher>(
        "RedPacketMainThreadDispatcher");
    engine::ComponentFactory::Register<GlobalRedPacketManager>("GlobalRedPacketManager");
}

}  // namespace vumo::cashRedPacket
