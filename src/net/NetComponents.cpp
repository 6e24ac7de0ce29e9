/*
 * Binds each component class to the text name the factory looks it up by; a layout has to spell
 * that name exactly.
 */
#include "net/NetComponents.h"

#include "engine/core/ComponentFactory.h"
#include "net/GameNetWorkManager.h"
#include "net/NetworkManager.h"
#include "net/WeChatComponent.h"

void RegisterNetComponents() {
    engine::ComponentFactory::Register<WeChatComponent>("WeChatComponent");
    engine::ComponentFactory::Register<GameNet::GameNetWorkManager>("GameNetWorkManager");
    engine::ComponentFactory::Register<ZKFramework::NetworkManager>("NetworkManager");
}
