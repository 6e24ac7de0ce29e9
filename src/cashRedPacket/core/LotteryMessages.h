#pragma once
// Lotteries and turntables: the lottery, the chance lottery, the strategy-"D" turntable and the
// strategy-"C" draws (88, 100 and the slot machine).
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

class GCLotteryTrigger : public GCMessage<GCLotteryTrigger> {
public:
    int areaId = 0;
    int surplusDrawNum = 0;
    double redMoney = 0;
    double nextMultipleRed = 0;
    int hadAdShow = 0;
    void Map(engine::JsonMapper& m);
};

class CGLotteryTrigger : public CGMessage<CGLotteryTrigger, GCLotteryTrigger> {
public:
    CGLotteryTrigger() {
        path = "drawtrigger";
        isMultiPath = true;
    }
};

class GCCashDraw : public GCMessage<GCCashDraw> {
public:
    int areaId = 0;
    int surplusCashDrawTime = 0;
    double bonusNum = 0;
    int bonusType = 0;
    // A balance the reply does not carry well-formed stays out of range, so it is not taken.
    double currentMoney = std::numeric_limits<double>::quiet_NaN();
    std::optional<CashChance> cashChanceData;
    int totalCashDrawCount = 0;
    bool result = false;
    void Map(engine::JsonMapper& m);
};

class CGCashDraw : public CGMessage<CGCashDraw, GCCashDraw> {
public:
    CGCashDraw() {
        path = "cashdraw";
        isMultiPath = true;
    }
};

class GCRed4TurnTable : public GCMessage<GCRed4TurnTable> {
public:
    int areaID = 0;
    int surplusTurntableNum = 0;
    // A balance the reply does not carry well-formed stays out of range, so it is not taken.
    double currentMoney = std::numeric_limits<double>::quiet_NaN();
    int bonusType = 0;
    double bonusNum = 0;
    bool result = false;
    bool canUseTenSignTurntable = false;
    void Map(engine::JsonMapper& m);
};

class CGRed4TurnTable : public CGMessage<CGRed4TurnTable, GCRed4TurnTable> {
public:
    CGRed4TurnTable() { path = "/d/turntable"; }
};

class GCRed3Lottery : public GCMessage<GCRed3Lottery> {
public:
    int playType = 0;
    double redMoney = 0;
    // Balances the reply does not carry well-formed stay out of range, so they are not taken.
    double currentMoney = std::numeric_limits<double>::quiet_NaN();
    int singleBSurplusCount = 0, todayUsedSingleBCount = 0, totalUseSingleACount = 0,
        singleASurplusCount = 0;
    double singleBCurLuckyStar = std::numeric_limits<double>::quiet_NaN();
    std::string resultAList;  // JSON array of SingleDraw88Template
    std::string resultBList;  // JSON array of SingleDraw100Template
    double singleACurrentMoney = std::numeric_limits<double>::quiet_NaN();
    int todayUsedSingleACount = 0;
    int totalUseSingleBCount = 0;
    void Map(engine::JsonMapper& m);
    std::vector<SingleDraw88Template> ResultAList() const;
    std::vector<SingleDraw100Template> ResultBList() const;
    // None when the reply carries no list (or one that cannot be read, logged); an empty list
    // when it carries "[]".
    std::optional<std::vector<SingleDraw88Template>> FindResultAList() const;
    std::optional<std::vector<SingleDraw100Template>> FindResultBList() const;
};

class CGRed3Lottery : public CGMessage<CGRed3Lottery, GCRed3Lottery> {
public:
    explicit CGRed3Lottery(int playType = 0);
    int playType = 0;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

}  // namespace vumo::cashRedPacket
