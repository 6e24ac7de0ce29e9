/*
 * Ties the fields of the ad-count and double-reward messages to JSON keys and gives each request
 * its path. A reply's Map runs when GCMessage::Parse reads the server's text, while a request's
 * MapFields runs from CGBase::Map, after the base fields. The key strings are the contract with
 * the server, so a renamed member must keep its key.
 */
#include "cashRedPacket/core/AdMessages.h"

namespace vumo::cashRedPacket {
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
    // isMultiPath stays false, so GetPath returns this path unchanged for every strategy.
    path = "ad/counting";
}

void CGADCount::MapFields(engine::JsonMapper& m) {
    m("adType", adType);
    m("isActiveClick", isActiveClick);
    m("price", price);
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
    // Makes CGBase::GetPath add a prefix by strategy: "c/double/reward" for C, "d/double/reward"
    // for D, "new/double/reward" otherwise.
    isMultiPath = true;
}

void CGDoubleReward::MapFields(engine::JsonMapper& m) {
    m("doubleType", doubleType);
}

}  // namespace vumo::cashRedPacket
