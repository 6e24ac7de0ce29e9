#include "cashRedPacket/core/AdMessages.h"

#include <stdexcept>

#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketNetworkManager.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {
namespace {

engine::Routine DelayedAdCount(float delay, std::shared_ptr<CGADCount> message) {
    if (delay > 0) co_await engine::WaitRealSeconds{delay};
    // Weak: the request holds this callback.
    message->SendMessage(5000).OnReply([weak = std::weak_ptr<CGADCount>(message)](GCADCount& r) {
        if (auto sent = weak.lock()) sent->ReceiveMsg(r);
    });
}

}  // namespace

void GCADCount::Map(engine::JsonMapper& m) {
    m("singleBSurplusCount", singleBSurplusCount);
    m("todayAdCount", todayAdCount);
    m("totalAdCount", totalAdCount);
    m("cashAdCount", cashAdCount);
    m("hadClock", hadClock);
    m("cumulateClock", cumulateClock);
    m("clockedCashIdList", clockedCashIdList);
    m("welfareLevel", welfareLevel);
    m("welfareExp", welfareExp);
    m("exp", exp);
    m("multipleExp", multipleExp);
    m("adType", adType);
    m("surplusCanMultipleWelfareAdCount", surplusCanMultipleWelfareAdCount);
    m("surplusNoMultipleWelfareAdCount", surplusNoMultipleWelfareAdCount);
    m("surplusCanMultipleWelfareTime", surplusCanMultipleWelfareTime);
    m("surplusNoMultipleWelfareTime", surplusNoMultipleWelfareTime);
}

CGADCount::CGADCount(double price, bool isActiveClick, int adType)
    : adType(adType), isActiveClick(isActiveClick), price(price) {
    path = "ad/counting";
}

void CGADCount::MapFields(engine::JsonMapper& m) {
    m("adType", adType);
    m("isActiveClick", isActiveClick);
    m("price", price);
}

void CGADCount::SendStaticMessage(double price, bool isActiveClick, float delay, int adType,
                                  std::function<void(GCADCount&)> endAction) {
    auto message = std::make_shared<CGADCount>(price, isActiveClick, adType);
    message->endAction = std::move(endAction);
    lastMessage = message;
    RedPacketNetworkManager::StartRoutine(DelayedAdCount(delay, std::move(message)), "AdCount");
}

void CGADCount::ReceiveMsg(GCADCount& r) {
    GCNewLogin& login = GCNewLogin::Kept();
    login.todayAdCount = r.todayAdCount;
    login.totalAdCount = r.totalAdCount;
    login.cashAdCount = r.cashAdCount;
    login.hadClock = r.hadClock;
    login.cumulateClock = r.cumulateClock;
    login.clockedCashIdList = r.clockedCashIdList;
    GCNewLogin::cashStateChange.BroadCastEvent();
    if (RedPacketGlobalConfig::Red3100WindowIsOpen()) {
        if (login.singleBSurplusCount < r.singleBSurplusCount) {
            GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
            if (manager && manager->hooks.showImageTip)
                manager->hooks.showImageTip("Get100Chance");
            else
                uiframework::Windows::Open("Red3ImageTipManager",
                                           Red3ImageTipParams{.tipType = "Get100Chance"});
        }
        login.SetSingleBSurplusCount(r.singleBSurplusCount);
    }
    if (CGBase::UserStrategy() == GCRegister::D_USER && r.exp > 0) {
        login.SetWelfareLevel(r.welfareLevel);
        if (uiframework::Windows::IsOpen("Red4FuLiWindow")) {
            if (login.TakeWelfareExp(r.welfareExp, false))
                GCNewLogin::WelfareExpMoveChange.BroadCastEvent(r.welfareExp);
        } else {
            login.TakeWelfareExp(r.welfareExp, true);
        }
        RedPacketGlobalConfig::ShowTips(engine::Str("恭喜获得", r.exp, "点福利值"));
    }
    // The action of the count this reply answers, not of the latest one sent.
    if (endAction) {
        auto action = endAction;
        action(r);
    }
}

void GCDoubleReward::Map(engine::JsonMapper& m) {
    m("currentMoney", currentMoney);
    m("currentGold", currentGold);
    m("redMoney", redMoney);
    m("bonusType", bonusType);
    m("gold", gold);
    m("welfareLevel", welfareLevel);
    m("welfareExp", welfareExp);
    m("exp", exp);
}

CGDoubleReward::CGDoubleReward(int type) : doubleType(type) {
    path = "double/reward";
    isMultiPath = true;
}

void CGDoubleReward::MapFields(engine::JsonMapper& m) {
    m("doubleType", doubleType);
}

}  // namespace vumo::cashRedPacket
