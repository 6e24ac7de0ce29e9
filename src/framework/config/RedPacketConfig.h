#pragma once
// The red-packet part of the remote configuration, read from JSON by field name. It lives with
// the configuration records because the game's configuration carries it as `redPacketConfig`.
#include <string>
#include <vector>

namespace engine {
class JsonMapper;
}

namespace vumo::cashRedPacket {

struct RedPacketConfig {
    bool isOpenRedEnvelope = false;  // master switch of the module
    bool isOpenPhoneWheel = false;
    std::vector<std::string> redPacketServerUrl;
    bool debugOn = false;
    bool isForceOpenRed = true;
    bool isADSuccessCountTime = false;
    float getRedPacketSuccessInterval = 50;
    float getRedPacketFailInterval = 30;
    float getRedPacketWaitInterval = 20;
    float firstRedPacketInterval = 15;
    int redPacketCloseEventNum = 3;
    int redPacketOpenEventNum = 5;
    bool isAbroad = false;
    std::string fakerPacketName;
    bool showGetEffect = false;
    std::string winnersUrl;
    int abroadCloseRedCpInterval = 1;
    bool red2_isOpenRedRain = false;
    bool red2_isOpenSign = false;
    bool red2_isOpenLottery = false;
    bool red2_isTenCountDownRed = true;
    bool red3_isOpenTigerWheel = true;
    int red3_888CheckShowInterval = 60;
    float red3_888InterVideoMinPiece = 0.01525f;
    int red3_888ShowInterval = 500;
    int maxSignDay = 50;
    bool red3_isOpen88Plane = true;
    bool red3_isOpen100Plane = true;
    float taskOpenCashLimit = 250;
    int red3_888CashLimit = 250;
    int red3_normalCloseCPInterval = 3;
    bool red3_GetRewardOpenNative = false;
    std::string aboutUsUrl;
    std::string logoutUrl;
    bool isCanLogout = true;
    bool isShowPlayerInfo = true;
    bool red4_isOpenSign = true;
    bool red4_isOpenFuLi = true;
    bool red4_isOpenDailyRed = true;
    int red4_GamePassOpenWindowInterval = 15;
    int red4_ContinuousCloseShowCP = 2;
    bool isOpenTask = true;
    std::vector<std::string> forceCloseModel;
    bool red2_HaveGold = true;
    bool red4_OpenLuckRed = true;

    void Map(engine::JsonMapper& m);
    // Brings the intervals and counts into sane ranges, logging each value it replaces.
    void ClampRanges();
};

}  // namespace vumo::cashRedPacket
