#pragma once
// The red-packet login record of strategies "B", "C" and "D": money, gold, counters, sign-in
// state, timers and the session token. The manager keeps one for the session and updates it in
// place; its setters mirror money and gold into the player preferences and broadcast changes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/RedPacketEnums.h"
#include "framework/ui/FEvent.h"

namespace vumo::cashRedPacket {

struct CashChance {
    int64_t startTime = 0;
    int surplusTime = 0;
    double count = 0;
    void Map(engine::JsonMapper& m);
};

struct CountdownTimeRed {
    int64_t startTime = 0;
    int surplusTime = 0;
    int id = 0;
    void Map(engine::JsonMapper& m);
};

class GCNewLogin : public GCMessage<GCNewLogin> {
public:
    // What a balance can be; a reply carrying anything else (negative, absurdly large, not a
    // number) leaves the balance as it was.
    static constexpr double kMaxMoney = 1e7;
    static constexpr int64_t kMaxGold = 1'000'000'000;
    static bool IsMoney(double money) { return money >= 0 && money <= kMaxMoney; }
    static bool IsGold(int64_t gold) { return gold >= 0 && gold <= kMaxGold; }

    int64_t id = 0;
    double currentMoney = 0;
    double totalMoney = 0;
    int64_t currentGold = 0;
    std::string cashedIdList;  // JSON array of withdrawn cash ids
    std::string bindIcon;
    std::string nickName;
    std::string openId;  // WeChat id; bound when not empty
    std::string token;   // session token
    int totalPassCount = 0;
    int totalCashDrawCount = 0;
    int maxPassId = 0;
    int redPoint = 0;
    int surplusDrawNum = 0;
    bool hadSign = false;
    int cumulateSignCount = 0;
    int cumulateClock = 0;
    int totalClock = 0;
    int cashConditionType = 0;
    int todayPassCount = 0;
    int totalAdCount = 0;
    int cashAdCount = 0;
    int todayAdCount = 0;
    int perClockNeedPass = 0;
    bool hadClock = false;
    std::string clockedCashIdList;  // JSON array of cash ids
    int cumulateLoginDays = 0;
    int playerLevel = 0;
    int totalLoginDays = 0;
    bool hadBubbleRed = false;
    bool hadBoxRed = false;
    int rainWaitTime = 0;
    int needPassForExchangeCash = 0;
    int64_t cashDrawStartTime = 0;
    int surplusCashDrawTime = 0;
    int exchangeCashTime = 0;
    int exchangeTimeCashPassNum = 0;
    std::optional<CashChance> cashChanceData;
    std::string countdownTimeRedList;  // JSON array of CountdownTimeRed
    std::string momentSignList;        // JSON array of integers
    int singleADrawRemainTime = 0;
    int singleASurplusCount = 0;
    int totalUseSingleACount = 0;
    double singleACurrentMoney = 0;
    int todayUsedSingleACount = 0;
    double singleATotalMoney = 0;
    int64_t singleBDrawRemainTime = 0;
    int singleBSurplusCount = 0;
    int todayUsedSingleBCount = 0;
    int totalUseSingleBCount = 0;
    double singleBCurLuckyStar = 0;
    std::string downTimeRed;  // JSON of one CountdownTimeRed
    int todayCapsuleCount = 0;
    int totalSignCount = 0;
    bool tenDaysHadSign = false;
    int sevenDaySignCount = 0;
    bool canUseTenSignTurntable = false;
    bool sevenDaysHadSign = false;
    int welfareLevel = 0;
    int welfareExp = 0;
    int surplusCanMultipleWelfareAdCount = 0;
    int surplusNoMultipleWelfareAdCount = 0;
    int surplusDailyRedCount = 0;
    int64_t surplusCanMultipleWelfareTime = 0;
    int64_t surplusNoMultipleWelfareTime = 0;

    void Map(engine::JsonMapper& m);

    static inline vumo::uiframework::FEvent<> currMoneyChange;
    static inline vumo::uiframework::FEvent<> currGoldChange;
    static inline vumo::uiframework::FEvent<> WelfareExpChange;
    static inline vumo::uiframework::FEvent<> totalPassCountChange;
    static inline vumo::uiframework::FEvent<int> WelfareExpMoveChange;
    static inline vumo::uiframework::FEvent<Red2BubbleType> hadBubbleRedEvent;
    // Raised by the setters of the draw counts and the countdown packet, and by replies that
    // change what can be withdrawn; the manager refreshes its red points, timer and tiers.
    static inline vumo::uiframework::FEvent<> singleASurplusCountChange;
    static inline vumo::uiframework::FEvent<> singleBSurplusCountChange;
    static inline vumo::uiframework::FEvent<> downTimeRedChange;
    static inline vumo::uiframework::FEvent<> cashStateChange;

    // The manager's login record; throws std::runtime_error when there is none, which a reply
    // handler's guard logs.
    static GCNewLogin& Kept();

    void SetCurrentMoney(double money, bool needBroadEvent);
    void SetCurrentGold(int64_t gold, bool needBroadEvent);
    void SetTotalMoney(double money);
    void SetRedPoint(int value);
    void SetTotalPassCount(int value);
    void SetHadBubbleRed(bool value);
    void SetHadBubbleBox(bool value);
    void SetSingleASurplusCount(int value);
    void SetSingleBSurplusCount(int value);
    void SetDownTimeRed(std::string value);
    void SetTenDaySignState(bool value);
    void SetSevenDaySignState(bool value);
    void SetWelfareExp(int value, bool isBroadEvent);
    // A welfare level or point count a reply carries; negative stands for "not given" and
    // leaves the value as it was. True when the points were taken.
    void SetWelfareLevel(int value) {
        if (value >= 0) welfareLevel = value;
    }
    bool TakeWelfareExp(int value, bool isBroadEvent) {
        if (value < 0) return false;
        SetWelfareExp(value, isBroadEvent);
        return true;
    }
    void RefreshRed4SignRedPoint() const;
    void RefreshRed4FuliRedPoint() const;
    // Both refreshes, then the total-money mirror; run after each login reply.
    void RefreshData();

    bool isBindWX() const { return !openId.empty(); }
    bool checkCashIdList(int cashId) const;
    bool checkClockCashIdList(int cashId) const;
    int GetTodayClockCount() const;
    std::vector<CountdownTimeRed> CountdownTimeRedList() const;
    std::optional<CountdownTimeRed> DownTimeRed() const;
    std::vector<int> haveMomentList() const;
    bool isMomentHaveSign(int momentId) const;
    std::string GetCurrentMoney() const;  // two decimals
    std::string GetCurrentGold() const;
    // Gold divided by the configured gold-per-yuan rate (0 when the rate is not positive).
    float GetCanConvertMoney() const;
};

}  // namespace vumo::cashRedPacket
