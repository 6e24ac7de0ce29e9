// Request and reply steps that reach into the manager, the configuration or the network
// manager: counted ads, the login record's kept copy and red points, sign-in, task rewards and
// withdrawals.

#include <stdexcept>

#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketNetworkManager.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/core/RedPointCounts.h"
#include "cashRedPacket/core/SignMessages.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "cashRedPacket/core/WithdrawMessages.h"
#include "engine/core/Format.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {
namespace {

// The request is taken by value, so the coroutine's own frame keeps it alive through the wait. A
// delay of zero or less skips the wait.
engine::Routine DelayedAdCount(float delay, std::shared_ptr<CGADCount> message) {
    if (delay > 0) co_await engine::WaitRealSeconds{delay};
    // Weak: the request holds this callback.
    message->SendMessage(5000).OnReply([weak = std::weak_ptr<CGADCount>(message)](GCADCount& r) {
        // Once nothing owns the request, the lock gives null and the reply is dropped without
        // touching the login record.
        if (auto sent = weak.lock()) sent->ReceiveMsg(r);
    });
}

}  // namespace

void CGADCount::SendStaticMessage(double price, bool isActiveClick, float delay, int adType,
                                  std::function<void(GCADCount&)> endAction) {
    auto message = std::make_shared<CGADCount>(price, isActiveClick, adType);
    message->endAction = std::move(endAction);
    // Copied here because the next statement moves message away; swapping the two would store an
    // empty pointer.
    lastMessage = message;
    RedPacketNetworkManager::StartRoutine(DelayedAdCount(delay, std::move(message)), "AdCount");
}

// Kept() throws when there is no login record, so in that case nothing is written and endAction
// does not run. The counts are stored before the broadcast, so listeners already read the new
// values.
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
        // Compared before the setter below overwrites the kept count. With 2 kept, a reply of 3
        // shows the tip; a reply of 3 again does not.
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
        // With the window open, the change is broadcast only if TakeWelfareExp returns true; with
        // it closed, the value is taken without a broadcast.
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
        // Called through a copy, so the running function survives if the action replaces or clears
        // endAction.
        auto action = endAction;
        action(r);
    }
}

// Throws instead of returning null, so callers use the result unchecked. The reference is good
// only while the manager keeps this record.
GCNewLogin& GCNewLogin::Kept() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager || !manager->gcNewLogin) throw std::runtime_error("no login record");
    return *manager->gcNewLogin;
}

// The parent point is the sum of its two children, 0 to 2. Seven-day sign-in still open and
// ten-day already signed, but with 10 sign-ins and the turntable usable, gives 1 + 1 = 2.
void GCNewLogin::RefreshRed4SignRedPoint() const {
    int seven = sevenDaysHadSign ? 0 : 1;
    auto* manager = GlobalRedPacketManager::Instance();
    bool tenCash = manager && manager->DTenSignCanCash;
    int ten =
        !tenDaysHadSign || (cumulateSignCount == 10 && canUseTenSignTurntable) || tenCash ? 1 : 0;
    RedPointCounts::Set(Red2RedPointType::Red4SevenSign, seven);
    RedPointCounts::Set(Red2RedPointType::Red4TenSign, ten);
    RedPointCounts::Set(Red2RedPointType::Red4Sign, seven + ten);
}

// A rate of zero or less yields 0 and avoids the division. Dividing in double keeps the fraction:
// 15000 gold at a rate of 10000 is 1.5.
float GCNewLogin::GetCanConvertMoney() const {
    int rate = RedPacketGlobalConfig::moneyToGoldRate;
    if (rate <= 0) return 0;
    return float(double(currentGold) / rate);
}

void CGRed4Sign::ReceiveSignMsg(GCRed4Sign& r) {
    if (r.result && (r.signType == 1 || r.signType == 2)) {
        GCNewLogin& login = GCNewLogin::Kept();
        login.SetCurrentMoney(r.currentMoney, true);
        // Type 2 updates the seven-day fields and type 1 the ten-day ones; other types leave the
        // record alone.
        if (r.signType == 2) {
            login.sevenDaysHadSign = r.sevenDaysHadSign;
            login.RefreshRed4SignRedPoint();
            login.sevenDaySignCount = r.sevenDaySignCount;
            RunEndAction();
        } else {
            login.cumulateSignCount = r.cumulateSignCount;
            login.tenDaysHadSign = r.tenDaysHadSign;
            login.RefreshRed4SignRedPoint();
            login.canUseTenSignTurntable = r.canUseTenSignTurntable;
            RunEndAction();
            RedPacketGlobalConfig::ShowTips("连续签到成功");
        }
    }
    // A refused sign-in paid nothing, whatever amount it names.
    if (r.result && r.bonusNum > 0)
        RedPacketGlobalConfig::ShowTips(engine::Str("恭喜获得", r.bonusNum, "元红包"));
}

// True needs both a set result and an empty tip: a reply with result set and a tip still counts as
// not claimed, and the tip is shown. HandleResult runs first in every case.
bool GCRed2GetTaskReward::ApplyClaim() {
    HandleResult();
    if (result && tip.empty()) return true;
    if (!tip.empty())
        RedPacketGlobalConfig::ShowTips(tip);
    else
        RedPacketGlobalConfig::ShowTips("领取失败，请稍后再试");
    return false;
}

void CGWechatCash::SendGetDTenSignCash() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // A missing manager or login record is treated like an unbound account: the binding window
    // opens and nothing is sent.
    if (!manager || !manager->gcNewLogin || !manager->gcNewLogin->isBindWX()) {
        uiframework::Windows::Open("Red2BindWXWindow");
        return;
    }
    if (const NewCash1Template* ten = GCInitModel::gcInitModel().GetDTenSignCashTemplate())
        SendStaticMsg(ten->GetId(), nullptr);
}

void GCConvertGold::HandleResult() {
    if (!result) {
        RedPacketGlobalConfig::ShowTips(tip.empty() ? std::string("兑换失败") : tip);
        return;
    }
    RedPacketGlobalConfig::ShowTips(engine::Str("兑换", redMoney, "元"));
    GCNewLogin& login = GCNewLogin::Kept();
    // Both balances are the reply's totals and replace the kept ones; a refused exchange has
    // returned above and leaves them unchanged.
    login.SetCurrentMoney(currentMoney, true);
    login.SetCurrentGold(currentGold, true);
}

}  // namespace vumo::cashRedPacket
