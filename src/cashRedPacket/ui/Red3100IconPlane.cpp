#include "cashRedPacket/ui/Red3100IconPlane.h"

#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red3State.h"
#include "engine/core/Format.h"

namespace vumo::cashRedPacket {

bool Red3100IconPlane::IsOpen() const {
    return Red3State::Login() && RedPacketGlobalConfig::Red3100WindowIsOpen();
}
bool Red3100IconPlane::IsLock() const {
    return RedPacketGlobalConfig::Red3100WindowIsLock();
}
bool Red3100IconPlane::IsShownUnlocked() const {
    return !RedPacketGlobalConfig::Red3100WindowIsOverDue();
}
std::string Red3100IconPlane::LockText() const {
    return engine::Format(RedPacketGlobalConfig::Red3100PlaneLockTips,
                          Red3State::B100UnlockLevel());
}

}  // namespace vumo::cashRedPacket
