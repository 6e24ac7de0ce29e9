#include "cashRedPacket/core/SignMessages.h"

#include <stdexcept>

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/core/Format.h"

namespace vumo::cashRedPacket {
namespace {

void SendSign(std::shared_ptr<CGRed4Sign>& slot, int signType, std::function<void()> endAction) {
    slot = std::make_shared<CGRed4Sign>(signType);
    slot->endAction = std::move(endAction);
    // Weak: the request holds this callback.
    slot->SendMessage(5000).OnReply([weak = std::weak_ptr<CGRed4Sign>(slot)](GCRed4Sign& r) {
        if (auto sent = weak.lock()) sent->ReceiveSignMsg(r);
    });
}

}  // namespace

void GCSignTrigger::Map(engine::JsonMapper& m) {
    m("redMoney", redMoney);
    m("hadSign", hadSign);
    m("cumulateSignCount", cumulateSignCount);
    m("currentMoney", currentMoney);
}

void GCRed4Sign::Map(engine::JsonMapper& m) {
    m("cumulateSignCount", cumulateSignCount);
    m("totalSignCount", totalSignCount);
    m("result", result);
    m("signType", signType);
    m("bonusType", bonusType);
    m("bonusNum", bonusNum);
    m("currentMoney", currentMoney);
    m("tenDaysHadSign", tenDaysHadSign);
    m("sevenDaysHadSign", sevenDaysHadSign);
    m("sevenDaySignCount", sevenDaySignCount);
    m("canUseTenSignTurntable", canUseTenSignTurntable);
}

CGRed4Sign::CGRed4Sign(int signType) : signType(signType) {
    path = "signtrigger";
    isMultiPath = true;
}

void CGRed4Sign::MapFields(engine::JsonMapper& m) {
    m("signType", signType);
}

void CGRed4Sign::SendTenSignMsg(std::function<void()> endAction) {
    SendSign(tenSignMessage, 1, std::move(endAction));
}

void CGRed4Sign::SendSevenSignMsg(std::function<void()> endAction) {
    SendSign(sevenSignMessage, 2, std::move(endAction));
}

void CGRed4Sign::ReceiveSignMsg(GCRed4Sign& r) {
    if (r.result && (r.signType == 1 || r.signType == 2)) {
        GCNewLogin& login = GCNewLogin::Kept();
        login.SetCurrentMoney(r.currentMoney, true);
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

void CGRed4Sign::RunEndAction() {
    if (endAction) {
        auto action = endAction;
        action();
    }
}

}  // namespace vumo::cashRedPacket
