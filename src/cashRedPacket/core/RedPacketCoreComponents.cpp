#include "cashRedPacket/core/RedPacketCoreComponents.h"

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketMainThreadDispatcher.h"
#include "engine/core/ComponentFactory.h"
#include "net/WeChatComponent.h"

namespace vumo::cashRedPacket {

void RegisterRedPacketCoreComponents() {
    engine::ComponentFactory::Register<RedPacketMainThreadDispatcher>(
        "RedPacketMainThreadDispatcher");
    engine::ComponentFactory::Register<GlobalRedPacketManager>("GlobalRedPacketManager");
    // Carried by the manager's layout, so the plugin's login result reaches the manager.
    engine::ComponentFactory::Register<WeChatComponent>("WeChatComponent");
}

}  // namespace vumo::cashRedPacket
