#include "cashRedPacket/ui/Red388IconPlane.h"

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red3CountDownRedPlane.h"
#include "cashRedPacket/ui/Red3State.h"
#include "engine/core/Format.h"

namespace vumo::cashRedPacket {

bool Red388IconPlane::isOpen() {
    return Red3State::Is88Open();
}
bool Red388IconPlane::isLock() {
    return Red3State::Is88Lock();
}
bool Red388IconPlane::isUseOver() {
    return Red3State::Is88UseOver();
}

bool Red388IconPlane::IsShownUnlocked() const {
    GCNewLogin* login = Red3State::Login();
    return login && login->singleADrawRemainTime > 0;
}

std::string Red388IconPlane::LockText() const {
    return engine::Format(RedPacketGlobalConfig::Red388PlaneLockTips, Red3State::A88UnlockLevel());
}

void Red388IconPlane::AfterUnlockShake() {
    if (Red3CountDownRedPlane* plane = Red3CountDownRedPlane::Instance()) plane->InitMainBtn();
}

}  // namespace vumo::cashRedPacket
