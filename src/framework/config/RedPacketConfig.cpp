#include "framework/config/RedPacketConfig.h"

#include "engine/json/JsonMapper.h"
#include "framework/config/SettingRange.h"

namespace vumo::cashRedPacket {

void RedPacketConfig::ClampRanges() {
    using VumoGames::Config::ClampSetting;
    constexpr float kDay = 24 * 3600;
    // Seconds between packet offers: 0 would offer one every frame.
    ClampSetting("getRedPacketSuccessInterval", getRedPacketSuccessInterval, 1.f, kDay);
    ClampSetting("getRedPacketFailInterval", getRedPacketFailInterval, 1.f, kDay);
    ClampSetting("getRedPacketWaitInterval", getRedPacketWaitInterval, 1.f, kDay);
    ClampSetting("firstRedPacketInterval", firstRedPacketInterval, 1.f, kDay);
    ClampSetting("redPacketCloseEventNum", redPacketCloseEventNum, 1, 10000);
    ClampSetting("redPacketOpenEventNum", redPacketOpenEventNum, 1, 10000);
    ClampSetting("abroadCloseRedCpInterval", abroadCloseRedCpInterval, 0, 10000);
    ClampSetting("red3_888CheckShowInterval", red3_888CheckShowInterval, 1, int(kDay));
    ClampSetting("red3_888ShowInterval", red3_888ShowInterval, 0, 1000000);
    // One row per day of the sign-in calendar.
    ClampSetting("maxSignDay", maxSignDay, 1, 1000);
    ClampSetting("red3_normalCloseCPInterval", red3_normalCloseCPInterval, 0, 10000);
    // Every-n-th settings: -1 means every time and 0 only the first.
    ClampSetting("red4_GamePassOpenWindowInterval", red4_GamePassOpenWindowInterval, -1, 10000);
    ClampSetting("red4_ContinuousCloseShowCP", red4_ContinuousCloseShowCP, -1, 10000);
}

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
