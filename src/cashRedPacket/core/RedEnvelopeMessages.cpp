/*
 * Maps the withdrawal, withdrawal record and ad replies from JSON, and fills in the requests that
 * carry fields of their own. Such a request takes its values in the constructor, which also sets
 * the path, and MapFields later hands them to the mapper under the server's key names.
 */
#include "cashRedPacket/core/RedEnvelopeMessages.h"

#include "engine/core/Format.h"

namespace vumo::cashRedPacket {

void GCCash::Map(engine::JsonMapper& m) {
    m("redMoney", redMoney);
    m("sumCash", sumCash);
    m("hasRedPacket", hasRedPacket);
    m("isIndulge", isIndulge);
}

double GCCash::RedMoney() const {
    double value = 0;
    // Text such as "0.30" gives 0.3; empty or malformed text gives 0.
    return engine::ParseDouble(redMoney, value) ? value : 0;
}

void GCCashRecord::Map(engine::JsonMapper& m) {
    m("uuid", uuid);
    m("cashNum", cashNum);
    m("createTime", createTime);
}

void GCCashTrigger::Map(engine::JsonMapper& m) {
    m("isCash", isCash);
    m("surplusCash", surplusCash);
    m("uuid", uuid);
    m("TIP", TIP);
}

CGCashTrigger::CGCashTrigger(std::string aliPayAccount, std::string phoneNumber,
                             std::string realName, float cashNum)
    : cashNum(cashNum),
      aliPayAccount(std::move(aliPayAccount)),
      phoneNumber(std::move(phoneNumber)),
      realName(std::move(realName)) {
    // In this body the string names mean the parameters, already moved from; use this-> to reach
    // the stored values.
    path = "cash/trigger/v2";
}

void CGCashTrigger::MapFields(engine::JsonMapper& m) {
    m("cashNum", cashNum);
    m("aliPayAccount", aliPayAccount);
    m("phoneNumber", phoneNumber);
    m("realName", realName);
}

void GCLookAd::Map(engine::JsonMapper& m) {
    m("hasRedPacket", hasRedPacket);
}

CGLookAd::CGLookAd(int currentPassedId) : currentPassedID(currentPassedId) {
    path = "look/ad/v2";
}

void CGLookAd::MapFields(engine::JsonMapper& m) {
    m("currentPassedID", currentPassedID);
}

}  // namespace vumo::cashRedPacket
