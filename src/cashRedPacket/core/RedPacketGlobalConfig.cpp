/*
 * Answers the module's questions about what is switched on and passes its events to the host game
 * through redPacketListener. Feature switches come from the host's config, while the state of the
 * 100 draw is worked out from the registration, the login record and the server constants. The
 * listener may be absent: events are then dropped, ads finish at once and most feature switches
 * read as open. The player's balance setters also live here, because they notify the host after
 * saving.
 */
#include "cashRedPacket/core/RedPacketGlobalConfig.h"

#include <algorithm>

#include "ads/AdShowListener.h"
#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/config/AppConfig.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {
namespace {

// Null both before the manager exists and before a login record does, so each caller chooses its
// own answer for that case.
GCNewLogin* LoginRecord() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    return manager ? manager->gcNewLogin.get() : nullptr;
}

}  // namespace

const RedPacketConfig& RedPacketGlobalConfig::redPacketConfig() {
    if (redPacketListener) return redPacketListener->GetRedPacketConfig();
    // Built once and kept for the life of the program, so the returned reference stays valid.
    static const RedPacketConfig defaults;
    return defaults;
}

std::string RedPacketGlobalConfig::ApplicationName() {
    if (!applicationName.empty()) return applicationName;
    if (auto* app = VumoGames::Config::AppConfig::Instance()) return app->applicationID;
    return {};
}

bool RedPacketGlobalConfig::isOpenSDK() {
    // Without a host the feature counts as open, and the config defaults are not consulted.
    // Lottery, sign-in and red rain follow the same rule; native ads do the opposite and need a
    // host.
    return !redPacketListener || redPacketConfig().isOpenRedEnvelope;
}
bool RedPacketGlobalConfig::isOpenLottery() {
    return !redPacketListener || redPacketConfig().red2_isOpenLottery;
}
bool RedPacketGlobalConfig::isOpenSign() {
    return !redPacketListener || redPacketConfig().red2_isOpenSign;
}
bool RedPacketGlobalConfig::isOpenRedRain() {
    return !redPacketListener || redPacketConfig().red2_isOpenRedRain;
}
bool RedPacketGlobalConfig::isOpenNativeAD() {
    return redPacketListener && redPacketListener->isOpenNativeAD();
}

bool RedPacketGlobalConfig::HaveGold() {
    // Has no exception for a missing host: the default config's value decides then.
    return CGBase::UserStrategy() == GCRegister::NEW_USER && redPacketConfig().red2_HaveGold;
}

// Needs both the host's switch and red3100Mode among the registered submodules; before
// registration it is closed. InitRed3100CountData relies on this to decide whether to start its
// timer.
bool RedPacketGlobalConfig::Red3100WindowIsOpen() {
    if (!redPacketConfig().red3_isOpen100Plane || !GCRegister::Instance) return false;
    const auto& modules = GCRegister::Instance->GetSubModuleList();
    return std::find(modules.begin(), modules.end(), GCRegister::red3100Mode) != modules.end();
}

bool RedPacketGlobalConfig::Red3100WindowIsLock() {
    GCNewLogin* login = LoginRecord();
    if (!login || !GCRegister::Instance) return true;
    // With an unlock level of 10, 9 passes are still locked and 10 are not. Missing data counts as
    // locked.
    return login->totalPassCount < GCRegister::Instance->unlockSingleDraw.bDrawUnlockLevel;
}

bool RedPacketGlobalConfig::Red3100WindowIsOverDue() {
    GCNewLogin* login = LoginRecord();
    return !login || login->singleBDrawRemainTime == 0;
}

bool RedPacketGlobalConfig::Red3100WindowIsUseOver() {
    GCNewLogin* login = LoginRecord();
    if (!login) return false;
    const auto& constants = GCInitModel::gcInitModel().constants;
    // Without constants the limit is 0, and even 0 draws used then counts as used up.
    int max = constants ? constants->GetMax100DrawCount() : 0;
    return login->todayUsedSingleBCount >= max;
}

void RedPacketGlobalConfig::ReLogin() {
    if (redPacketListener) redPacketListener->OnReLogin();
}
void RedPacketGlobalConfig::OnGamePassClick() {
    if (redPacketListener) redPacketListener->OnGamePassClick();
}
void RedPacketGlobalConfig::OnGamePassOpen(bool isSuccess) {
    if (redPacketListener) redPacketListener->OnGamePassOpen(isSuccess);
}
void RedPacketGlobalConfig::OnMoneyChange() {
    if (redPacketListener) redPacketListener->OnMoneyChange();
}
void RedPacketGlobalConfig::OnGoldChange() {
    if (redPacketListener) redPacketListener->OnGoldChange();
}
void RedPacketGlobalConfig::OnGoalTipsWindowClose() {
    if (redPacketListener) redPacketListener->OnGoalTipsWindowCLose();
}

void RedPacketGlobalConfig::ShowTips(const std::string& text) {
    if (tipsHook)
        tipsHook(text);
    else
        engine::Log::Info(engine::Str("红包提示:", text));
}

// Shows a rewarded ad and has its close reported through CGADCount. The listener passed in is
// itself altered, its close callback being wrapped, so use a fresh one for each show.
bool RedPacketGlobalConfig::ShowRewardAD(const std::string& position,
                                         std::shared_ptr<VumoGames::ad::AdShowListener> listener,
                                         bool needTips) {
    auto report = [needTips](const std::string&, double price) {
        CGADCount::SendStaticMessage(price, needTips, 1, 1, nullptr);
    };
    // The caller may pass none, but the count hangs on the close callback, so there has to be a
    // listener.
    if (!listener) listener = std::make_shared<VumoGames::ad::AdShowListener>();
    // The caller's close first, then the count of the watched ad.
    listener->onCloseListener = [first = std::move(listener->onCloseListener), report](
                                    const std::string& code, double price) {
        if (first) first(code, price);
        report(code, price);
    };
    // The host's return value goes straight back; the count waits for the close callback.
    if (redPacketListener) return redPacketListener->ShowRewardAD(position, listener, needTips);
    // No host: the ad counts as watched at once, for nothing.
    listener->onClose(position, 0);
    return true;
}

bool RedPacketGlobalConfig::ShowInterstitialAD(
    const std::string& position, std::shared_ptr<VumoGames::ad::AdShowListener> listener) {
    if (redPacketListener) return redPacketListener->ShowInterstitialAD(position, listener);
    if (listener) listener->onClose(position, 0);
    return true;
}

void RedPacketGlobalConfig::HandleFangChenMi() {
    if (!isSelfHandleFangChenMi) return;
    // Set before the window opens, so the window already finds the state in place.
    if (GCRegister::Instance) GCRegister::Instance->indulgeState = true;
    uiframework::Windows::Open("RedPacketFangChenMiWindow");
}

void RedPacketGlobalConfig::OpenTaskWindow() {
    uiframework::Windows::Open(CGBase::UserStrategy() == GCRegister::D_USER ? "Red4SmallTaskWindow"
                                                                            : "Red2TaskWindow");
}

// Stored with the player, then announced to the game.

void CGBase::SetPlayerMoney(float money) {
    engine::PlayerPrefs::SetFloat(PLAYER_MONEY_KEY(), money);
    // Comes after the save, so a host that reads the balance in this callback gets the new one.
    RedPacketGlobalConfig::OnMoneyChange();
}

void CGBase::SetPlayerGold(int64_t gold) {
    // Saved as decimal text, which keeps all 64 bits; a float would lose digits in large amounts.
    engine::PlayerPrefs::SetString(PLAYER_GOLD_KEY(), std::to_string(gold));
    RedPacketGlobalConfig::OnGoldChange();
}

}  // namespace vumo::cashRedPacket
