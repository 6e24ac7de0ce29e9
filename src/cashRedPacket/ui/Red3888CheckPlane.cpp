#include "cashRedPacket/ui/Red3888CheckPlane.h"

#include "ads/AdManager.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketListener.h"
#include "cashRedPacket/ui/Red3State.h"
#include "engine/core/Log.h"
#include "framework/config/RedPacketConfig.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

void Red3888CheckPlane::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("testBtn", testBtn);
    v.Field("isShow", isShow);
}

bool Red3888CheckPlane::isOpen() {
    GCNewLogin* login = Red3State::Login();
    if (!login) return false;
    return login->todayCapsuleCount < Red3State::MaxCapsuleCount() &&
           CGBase::GetPlayerTotalMoney() < float(Red3State::Config().red3_888CashLimit);
}

bool Red3888CheckPlane::CanShowPricedInterstitial() {
    const float price = Red3State::Config().red3_888InterVideoMinPiece;
    if (canShowHighInterstitial) return canShowHighInterstitial(price);
    using VumoGames::ad::AdManager;
    AdManager* ads = AdManager::IsInstantiated() ? AdManager::Instance() : nullptr;
    return ads && ads->canShowHighInterstitialAdPrice(price, true);
}

void Red3888CheckPlane::Awake() {
    vumo::uiframework::OnClick(testBtn,
                               [] { vumo::uiframework::Windows::Open("Red3TigerWheelWindow"); });
    vumo::uiframework::SetActive(testBtn, isShow && Red3State::Config().red3_isOpenTigerWheel);
    StartRoutine(Check(), "Red3888CheckPlane.Check");
}

engine::Routine Red3888CheckPlane::Check() {
    for (;;) {
        GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
        if (manager && manager->isInitModels) break;
        co_await engine::WaitSeconds{1};
    }
    // The first check passes the interval at once.
    showCount = 2147483648.0;
    while (isOpen()) {
        RedPacketListener* host = RedPacketGlobalConfig::GetRedPacketListener();
        if (isCanShow && (!host || host->can888Show())) {
            isCanShow = false;
            vumo::uiframework::Windows::Open("Red3TigerWheelWindow");
            continue;
        }
        if (isCanShow) {
            co_await engine::WaitSeconds{1};
            continue;
        }
        const int interval = Red3State::Config().red3_888CheckShowInterval;
        co_await engine::WaitSeconds{float(interval > 0 ? interval : 1)};
        CheckShow();
    }
}

void Red3888CheckPlane::CheckShow() {
    if (!needCheck) return;
    showCount += Red3State::Config().red3_888CheckShowInterval;
    if (showCount < Red3State::Config().red3_888ShowInterval) return;
    if (CanShowPricedInterstitial()) {
        isCanShow = true;
        showCount = 0;
    } else {
        engine::Log::Info("高价广告未填充");
    }
}

}  // namespace vumo::cashRedPacket
