/*
 * Builds and sends the ten-day and seven-day sign-in requests and binds the reply fields to their
 * JSON keys. Both senders go through SendSign, which puts the new request in the static slot of
 * its kind and passes the reply to that same request. The slot holds the request until the next
 * sign-in of that kind replaces it.
 */
#include "cashRedPacket/core/SignMessages.h"

namespace vumo::cashRedPacket {
namespace {

void SendSign(std::shared_ptr<CGRed4Sign>& slot, int signType, std::function<void()> endAction) {
    slot = std::make_shared<CGRed4Sign>(signType);
    // Set before sending, so the action is in place however soon the reply comes.
    slot->endAction = std::move(endAction);
    // Weak: the request holds this callback.
    slot->SendMessage(5000).OnReply([weak = std::weak_ptr<CGRed4Sign>(slot)](GCRed4Sign& r) {
        // If the request has been freed by then, its reply is dropped and its endAction does not
        // run.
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

void CGRed4Sign::RunEndAction() {
    if (endAction) {
        // Run from a copy, so the action may assign endAction anew without destroying itself.
        auto action = endAction;
        action();
    }
}

}  // namespace vumo::cashRedPacket
