#pragma once
// The level pass of the module's own buttons and its reply, which the quiz's signed pass extends.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"

namespace vumo::cashRedPacket {

class GCGamePass : public GCMessage<GCGamePass> {
public:
    double redMoney = 0;
    int gold = 0;
    int bonusType = 0;
    double nextMultipleRed = 0;
    int surplusCashDrawTime = 0;
    double currentMoney = 0;
    int64_t currentGold = 0;
    int cumulateClock = 0;
    int redPoint = 0;
    bool indulgeState = false;
    int needPassForExchangeCash = 0;
    bool hadBubbleRed = false;
    bool hadBoxRed = false;
    int todayPassCount = 0;
    bool hadClock = false;
    std::string clockedCashIdList;
    int totalPassCount = 0;
    int hadAdShow = 0;
    int totalCashDrawCount = 0;
    int singleADrawRemainTime = 0;
    int singleASurplusCount = 0;
    int singleBDrawRemainTime = 0;
    int singleBSurplusCount = 0;
    int result = 1;  // 0 wrong, 1 passed, 2 skipped; a reply without it passes

    void Map(engine::JsonMapper& m);
    double GetRewardNum() const { return bonusType == 1 ? gold : redMoney; }
    bool isSuccessPass() const { return result != 0; }
};

class CGGamePass : public CGMessage<CGGamePass, GCGamePass> {
public:
    CGGamePass(int maxPassId = 0, int playerLevel = 0, int passType = 0);
    int maxPassId = 0;
    int playerLevel = 0;
    int passType = 0;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

}  // namespace vumo::cashRedPacket
