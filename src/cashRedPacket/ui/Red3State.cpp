/*
 * Static reads over the session's login record, the draw tables, the configuration and the
 * register data; nothing is cached here, so each call looks the values up again. The used-up
 * checks compare the login's counters with limits read through Constants(), and a limit reads as 0
 * while the tables are missing. Without a login record the lock and used-up checks answer false,
 * so a caller that needs a player tests Login() as well.
 */
#include "cashRedPacket/ui/Red3State.h"

#include <algorithm>
#include <cmath>

#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/RedPacketSession.h"
#include "engine/core/DateTime.h"
#include "engine/render/TextLayout.h"
#include "framework/config/RedPacketConfig.h"

namespace vumo::cashRedPacket {

GCNewLogin* Red3State::Login() {
    return session::Login();
}

const CDrawConstantTemplate* Red3State::Constants() {
    if (!GCInitModel::isLoadSuccess()) return nullptr;
    const auto& constants = GCInitModel::gcInitModel().constants;
    return constants ? &*constants : nullptr;
}

int Red3State::MaxSingle88DrawCount() {
    const CDrawConstantTemplate* c = Constants();
    return c ? c->maxSingle88DrawCount : 0;
}
int Red3State::MaxDownRedCount() {
    const CDrawConstantTemplate* c = Constants();
    return c ? c->maxDownRedCount : 0;
}
int Red3State::MaxCapsuleCount() {
    const CDrawConstantTemplate* c = Constants();
    return c ? c->maxCapsuleCount : 0;
}
int Red3State::Max100DrawCount() {
    const CDrawConstantTemplate* c = Constants();
    return c ? c->GetMax100DrawCount() : 0;
}

const RedPacketConfig& Red3State::Config() {
    return RedPacketGlobalConfig::redPacketConfig();
}

bool Red3State::Is88Open() {
    if (!Login() || !Config().red3_isOpen88Plane || !GCRegister::Instance) return false;
    const auto& modules = GCRegister::Instance->GetSubModuleList();
    return std::find(modules.begin(), modules.end(), GCRegister::red388Mode) != modules.end();
}

int Red3State::A88UnlockLevel() {
    return GCRegister::Instance ? GCRegister::Instance->unlockSingleDraw.aDrawUnlockLevel : 0;
}
int Red3State::B100UnlockLevel() {
    return GCRegister::Instance ? GCRegister::Instance->unlockSingleDraw.bDrawUnlockLevel : 0;
}

bool Red3State::Is88Lock() {
    GCNewLogin* login = Login();
    // Without register data the unlock level is 0, so a player of level 0 or above is not locked.
    return login && login->playerLevel < A88UnlockLevel();
}

bool Red3State::Is88UseOver() {
    GCNewLogin* login = Login();
    // While the tables are missing the limit is 0, so a used count of 0 already counts as used up
    // and no draw is offered.
    return login && login->todayUsedSingleACount >= MaxSingle88DrawCount();
}

bool Red3State::Is100UseOver() {
    GCNewLogin* login = Login();
    return login && login->todayUsedSingleBCount >= Max100DrawCount();
}

bool Red3State::IsCountDownGetOver() {
    GCNewLogin* login = Login();
    // Draws used today and draws still in hand count together: 12 used and 8 in hand reach a limit
    // of 20.
    return login && login->todayUsedSingleACount + login->singleASurplusCount >= MaxDownRedCount();
}

double Red3State::RemainSeconds(const std::shared_ptr<CountData>& timer) {
    // From the end time, not the last tick's value, which lags by up to a second.
    if (!timer || timer->isCountOver) return 0;
    // Fractions are kept: 2500 ms before overTime gives 2.5, and an end time already past gives 0.
    return std::max<double>(0, double(timer->overTime - engine::NowMillis()) / 1000.0);
}

std::string Red3State::TimerText(const std::shared_ptr<CountData>& timer) {
    // A missing timer gets the end text of the 88 timer, whichever timer was asked for.
    return timer ? timer->countStr : CountData::EndText(CountType::Get88Plane);
}

int Red3State::ClampProps(double count) {
    // NaN has no int value, so it is caught before the cast; the clamp then keeps huge counts in
    // range. 12.7 gives 12, -3 gives 0 and 5000 gives 999.
    if (!std::isfinite(count)) return 0;
    return int(std::clamp(std::floor(count), 0.0, double(kMaxPropCount)));
}

void Red3State::Track(const std::string& name) {
    session::Track(name);
}

std::string Red3State::Escaped(const std::string& text) {
    return engine::TextLayout::EscapeMarkup(text);
}

}  // namespace vumo::cashRedPacket
