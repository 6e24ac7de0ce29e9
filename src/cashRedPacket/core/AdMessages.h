#pragma once
// Watched ads: the ad count with its reply logic, and the double reward after a rewarded video.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"

namespace vumo::cashRedPacket {

class GCADCount : public GCMessage<GCADCount> {
public:
    int singleBSurplusCount = 0, todayAdCount = 0, totalAdCount = 0, cashAdCount = 0;
    bool hadClock = false;
    int cumulateClock = 0;
    std::string clockedCashIdList;
    // Welfare values the reply does not carry well-formed stay negative and are not taken.
    int welfareLevel = -1, welfareExp = -1, exp = 0, multipleExp = 0, adType = 0,
        surplusCanMultipleWelfareAdCount = 0, surplusNoMultipleWelfareAdCount = 0;
    int64_t surplusCanMultipleWelfareTime = 0, surplusNoMultipleWelfareTime = 0;
    void Map(engine::JsonMapper& m);
};

class CGADCount : public CGMessage<CGADCount, GCADCount> {
public:
    CGADCount(double price = 0, bool isActiveClick = false, int adType = 0);
    int adType = 0;
    bool isActiveClick = false;
    double price = 0;

    // After `delay` real seconds: sends the count (5000 ms) and handles its reply; `endAction`
    // (may be empty) runs with the reply.
    static void SendStaticMessage(double price, bool isActiveClick, float delay, int adType,
                                  std::function<void(GCADCount&)> endAction);
    // Applies the reply to the login record, then runs this request's `endAction`.
    void ReceiveMsg(GCADCount& reply);
    // The last count sent.
    static inline std::shared_ptr<CGADCount> lastMessage;

    std::function<void(GCADCount&)> endAction;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class GCDoubleReward : public GCMessage<GCDoubleReward> {
public:
    // Balances the reply does not carry well-formed stay out of range, so they are not taken.
    double currentMoney = std::numeric_limits<double>::quiet_NaN();
    int64_t currentGold = -1;
    double redMoney = 0;
    int bonusType = 0;
    int gold = 0;
    int welfareLevel = -1;
    int welfareExp = -1;
    double exp = 0;
    void Map(engine::JsonMapper& m);
    double GetRewardNum() const { return bonusType == 1 ? gold : redMoney; }
};

class CGDoubleReward : public CGMessage<CGDoubleReward, GCDoubleReward> {
public:
    explicit CGDoubleReward(int type = 0);
    int doubleType = 0;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

}  // namespace vumo::cashRedPacket
