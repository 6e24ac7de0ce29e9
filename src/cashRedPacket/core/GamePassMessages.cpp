#include "cashRedPacket/core/GamePassMessages.h"

namespace vumo::cashRedPacket {

void GCGamePass::Map(engine::JsonMapper& m) {
    m("redMoney", redMoney);
    m("gold", gold);
    m("bonusType", bonusType);
    m("nextMultipleRed", nextMultipleRed);
    m("surplusCashDrawTime", surplusCashDrawTime);
    m("currentMoney", currentMoney);
    m("currentGold", currentGold);
    m("cumulateClock", cumulateClock);
    m("redPoint", redPoint);
    m("indulgeState", indulgeState);
    m("needPassForExchangeCash", needPassForExchangeCash);
    m("hadBubbleRed", hadBubbleRed);
    m("hadBoxRed", hadBoxRed);
    m("todayPassCount", todayPassCount);
    m("hadClock", hadClock);
    m("clockedCashIdList", clockedCashIdList);
    m("totalPassCount", totalPassCount);
    m("hadAdShow", hadAdShow);
    m("totalCashDrawCount", totalCashDrawCount);
    m("singleADrawRemainTime", singleADrawRemainTime);
    m("singleASurplusCount", singleASurplusCount);
    m("singleBDrawRemainTime", singleBDrawRemainTime);
    m("singleBSurplusCount", singleBSurplusCount);
    m("result", result);
}

CGGamePass::CGGamePass(int maxPassId, int playerLevel, int passType)
    : maxPassId(maxPassId), playerLevel(playerLevel), passType(passType) {
    path = "gamepass";
    isMultiPath = true;
}

void CGGamePass::MapFields(engine::JsonMapper& m) {
    m("maxPassId", maxPassId);
    m("playerLevel", playerLevel);
    m("passType", passType);
}

}  // namespace vumo::cashRedPacket
