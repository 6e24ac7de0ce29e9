#include "framework/config/RedPacketConfig.h"

#include "engine/json/JsonMapper.h"

namespace vumo::cashRedPacket {

void RedPacketConfig::Map(engine::JsonMapper& m) {
    m("isOpenRedEnvelope", isOpenRedEnvelope);
    m("isOpenPhoneWheel", isOpenPhoneWheel);
    m("redPacketServerUrl", redPacketServerUrl);
    m("debugOn", debugOn);
    m("isForceOpenRed", isForceOpenRed);
    m("isADSuccessCountTime", isADSuccessCountTime);
    m("getRedPacketSuccessInterval", getRedPacketSuccessInterval);
    m("getRedPacketFailInterval", getRedPacketFailInterval);
    m("getRedPacketWaitInterval", getRedPacketWaitInterval);
    m("firstRedPacketInterval", firstRedPacketInterval);
    m("redPacketCloseEventNum", redPacketCloseEventNum);
    m("redPacketOpenEventNum", redPacketOpenEventNum);
    m("isAbroad", isAbroad);
    m("fakerPacketName", fakerPacketName);
    m("showGetEffect", showGetEffect);
    m("winnersUrl", winnersUrl);
    m("abroadCloseRedCpInterval", abroadCloseRedCpInterval);
    m("red2_isOpenRedRain", red2_isOpenRedRain);
    m("red2_isOpenSign", red2_isOpenSign);
    m("red2_isOpenLottery", red2_isOpenLottery);
    m("red2_isTenCountDownRed", red2_isTenCountDownRed);
    m("red3_isOpenTigerWheel", red3_isOpenTigerWheel);
    m("red3_888CheckShowInterval", red3_888CheckShowInterval);
    m("red3_888InterVideoMinPiece", red3_888InterVideoMinPiece);
    m("red3_888ShowInterval", red3_888ShowInterval);
    m("maxSignDay", maxSignDay);
    m("red3_isOpen88Plane", red3_isOpen88Plane);
    m("red3_isOpen100Plane", red3_isOpen100Plane);
    m("taskOpenCashLimit", taskOpenCashLimit);
    m("red3_888CashLimit", red3_888CashLimit);
    m("red3_normalCloseCPInterval", red3_normalCloseCPInterval);
    m("red3_GetRewardOpenNative", red3_GetRewardOpenNative);
    m("aboutUsUrl", aboutUsUrl);
    m("logoutUrl", logoutUrl);
    m("isCanLogout", isCanLogout);
    m("isShowPlayerInfo", isShowPlayerInfo);
    m("red4_isOpenSign", red4_isOpenSign);
    m("red4_isOpenFuLi", red4_isOpenFuLi);
    m("red4_isOpenDailyRed", red4_isOpenDailyRed);
    m("red4_GamePassOpenWindowInterval", red4_GamePassOpenWindowInterval);
    m("red4_ContinuousCloseShowCP", red4_ContinuousCloseShowCP);
    m("isOpenTask", isOpenTask);
    m("forceCloseModel", forceCloseModel);
    m("red2_HaveGold", red2_HaveGold);
    m("red4_OpenLuckRed", red4_OpenLuckRed);
}

}  // namespace vumo::cashRedPacket
