/*
 * Asks for the manager afresh on every call and stores nothing; the pointer from Login is borrowed
 * from the manager's record.
 */
#include "cashRedPacket/ui/RedPacketSession.h"

#include "cashRedPacket/core/GlobalRedPacketManager.h"

namespace vumo::cashRedPacket::session {

GlobalRedPacketManager* Manager() {
    return GlobalRedPacketManager::Instance();
}

GCNewLogin* Login() {
    GlobalRedPacketManager* manager = Manager();
    return manager ? manager->gcNewLogin.get() : nullptr;
}

void Track(const std::string& name) {
    if (GlobalRedPacketManager* manager = Manager()) manager->DataTracking(name);
}

}  // namespace vumo::cashRedPacket::session
