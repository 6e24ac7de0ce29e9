#include "cashRedPacket/ui/Red2LotteryPlane.h"

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

void Red2LotteryPlane::Reflect(engine::FieldVisitor& v) {
    v.Field("mainBtn", mainBtn);
    v.Field("allParent", allParent);
    v.Field("lightList", lightList);
    v.Field("haveLight", lightEffect.haveLight);
    v.Field("noLight", lightEffect.noLight);
}

void Red2LotteryPlane::Awake() {
    vumo::uiframework::OnClick(mainBtn, [] {
        if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
            manager->DataTracking("OpenLotteryWindow");
        vumo::uiframework::Windows::Open("Red2LotteryWindow");
    });
    lightEffect.Collect(lightList.Get());
    CheckShowState();
    subscriptions_.push_back(
        GCNewLogin::totalPassCountChange.Subscribe(this, &Red2LotteryPlane::CheckShowState));
    subscriptions_.push_back(
        GCNewLogin::currMoneyChange.Subscribe(this, &Red2LotteryPlane::CheckShowState));
}

void Red2LotteryPlane::OnEnable() {
    // A deactivated object ends its routines, so the lamps start again with it.
    StartRoutine(Red2LotteryLamps::Blink(engine::Handle<Red2LotteryPlane>(this),
                                         &Red2LotteryPlane::lightEffect),
                 "Red2LotteryPlane.Lamps");
}

void Red2LotteryPlane::OnDestroy() {
    subscriptions_.clear();
}

void Red2LotteryPlane::CheckShowState() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    const GCNewLogin* login = manager ? manager->gcNewLogin.get() : nullptr;
    bool show = RedPacketGlobalConfig::isOpenLottery() && login && login->totalPassCount != 0 &&
                CGBase::GetPlayerTotalMoney() < RedPacketGlobalConfig::maxPlayerMoney;
    vumo::uiframework::SetActive(allParent, show);
}

}  // namespace vumo::cashRedPacket
