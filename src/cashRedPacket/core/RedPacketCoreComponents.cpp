#include "cashRedPacket/core/RedPacketCoreComponents.h"

#include "cashRedPacket/core/RedPacketMainThreadDispatcher.h"
#include "engine/core/ComponentFactory.h"

namespace vumo::cashRedPacket {

void RegisterRedPacketCoreComponents() {
    engine::ComponentFactory::Register<RedPacketMainThreadDispatcher>(
        "RedPacketMainThreadDispatcher");
}

}  // namespace vumo::cashRedPacket
