/*
 * Declares each request as a class deriving from CGMessage of itself and each reply as one
 * deriving from GCMessage of itself, so the templated bases know the concrete type. A request
 * carries its fields and, where it has one, its path; its fields go through a protected MapFields,
 * while a reply exposes a public Map over the same JsonMapper. Where sending is static, the
 * request is kept in a static pointer with its endAction, because the receiving function is static
 * too and gets just a GCBase reference. Replies start from their in-class defaults, so read them,
 * or call their HandleResult, after Map has run.
 */
#pragma once
// The requests and replies with which the player earns and withdraws: level passes, ad counts,
// double rewards, bubbles, rain, lotteries, sign-ins, tasks, gold conversion, withdrawals and
// money records. Five of them carry their own reply logic (ad count, strategy-"D" sign-in,
// WeChat withdrawal, gold conversion, task reward).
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

// ---- Requests ----

class CGGamePass : public CGMessage<CGGamePass> {
public:
    // Every parameter has a default, so this is also the default constructor. It is not explicit,
    // so a bare int converts to a CGGamePass with only maxPassId given.
    CGGamePass(int maxPassId = 0, int playerLevel = 0, int passType = 0);
    int maxPassId = 0;
    int playerLevel = 0;
    int passType = 0;

protected:
    // Protected, so outside code reaches the mapping through the base class. A new request field
    // has to be mapped here as well as declared, or it stays out of the JSON.
    void MapFields(engine::JsonMapper& m) override;
};

// The std::function types in CGADCount name GCADCount before its definition further down; a
// reference parameter needs no more than this declaration.
class GCADCount;
class CGADCount : public CGMessage<CGADCount> {
public:
    // The parameters run in the opposite order to the fields below. double, bool and int convert
    // into one another silently, so arguments in the wrong order still compile.
    CGADCount(double price = 0, bool isActiveClick = false, int adType = 0);
    int adType = 0;
    bool isActiveClick = false;
    double price = 0;

    // After `delay` real seconds: sends the count (5000 ms) and handles its reply; `endAction`
    // (may be empty) runs with the reply.
    static void SendStaticMessage(double price, bool isActiveClick, float delay, int adType,
                                  std::function<void(GCADCount&)> endAction);
    // Has no request object of its own to work on; the request and its callback can be reached
    // through lastMessage.
    static void ReceiveMsg(GCBase& reply);
    // One slot for the whole program, null until a request is stored. Storing a second request
    // drops this reference to the first, and with it the way to the first endAction. A shared_ptr
    // may name CGADCount here although the class is still incomplete at this point.
    static inline std::shared_ptr<CGADCount> lastMessage;

    // Calling an empty std::function throws std::bad_function_call, so test it first. Whatever it
    // captures lives as long as the message, which lastMessage can hold long after the reply.
    std::function<void(GCADCount&)> endAction;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class CGDoubleReward : public CGMessage<CGDoubleReward> {
public:
    explicit CGDoubleReward(int type = 0);
    int doubleType = 0;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class CGBubbleRed : public CGMessage<CGBubbleRed> {
public:
    explicit CGBubbleRed(int type = 0) : type(type) {}
    int type = 0;
    // Overriding GetPath, instead of assigning path in the constructor, lets the address be worked
    // out from the current fields when it is asked for. It is const, so it cannot change them.
    std::string GetPath() const override;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class CGCash : public CGMessage<CGCash> {
public:
    CGCash() { path = "cash/v2"; }
};

class CGCashDraw : public CGMessage<CGCashDraw> {
public:
    // path and isMultiPath belong to the base class, so they are assigned in the body; a derived
    // class cannot name them in its initializer list.
    CGCashDraw() {
        path = "cashdraw";
        isMultiPath = true;
    }
};

class CGCashRecord : public CGMessage<CGCashRecord> {
public:
    CGCashRecord() { path = "cash/record/v2"; }
};

class CGCashTrigger : public CGMessage<CGCashTrigger> {
public:
    // The three strings sit side by side and cashNum comes last, although it is the first field.
    // Two swapped strings compile without complaint, so check the order at each call.
    CGCashTrigger(std::string aliPayAccount = {}, std::string phoneNumber = {},
                  std::string realName = {}, float cashNum = 0);
    // Single precision, about seven significant digits, while GCCashTrigger::surplusCash is a
    // double. 0.1f widened to double does not equal 0.1, so compare the two with a tolerance.
    float cashNum = 0;
    std::string aliPayAccount;
    std::string phoneNumber;
    std::string realName;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class CGConvertGold : public CGMessage<CGConvertGold> {
public:
    // The leading slash is part of the string. Other paths here, such as cash/v2, have none, so
    // check how the base joins them before making the two forms alike.
    CGConvertGold() { path = "/b/gold/convert"; }
};

class CGLookAd : public CGMessage<CGLookAd> {
public:
    explicit CGLookAd(int currentPassedId = 0);
    int currentPassedID = 0;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class CGLotteryTrigger : public CGMessage<CGLotteryTrigger> {
public:
    CGLotteryTrigger() {
        path = "drawtrigger";
        isMultiPath = true;
    }
};

class CGMoneyRecord : public CGMessage<CGMoneyRecord> {
public:
    CGMoneyRecord() { path = "money/record"; }
};

class CGRed2GetTaskReward : public CGMessage<CGRed2GetTaskReward> {
public:
    // Both parameters are ints, so a swapped type and id compiles; type comes first, as in the
    // field order.
    CGRed2GetTaskReward(int type = 0, int id = 0);
    int type = 0;
    int id = 0;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class CGRed2Task : public CGMessage<CGRed2Task> {
public:
    explicit CGRed2Task(int type = 0);
    int type = 0;  // 1 daily tasks, 2 achievements, 3 moment sign-ins

protected:
    void MapFields(engine::JsonMapper& m) override;
};

// Has no path and no sender.
class CGRed2UpdateTask : public CGMessage<CGRed2UpdateTask> {};

class CGRed3CountRed : public CGMessage<CGRed3CountRed> {
public:
    CGRed3CountRed() { path = "c/target/reward"; }
    // The constructor takes no argument, so each new request starts with 4 here; it changes only
    // if a caller assigns the public field.
    int type = 4;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class CGRed3Lottery : public CGMessage<CGRed3Lottery> {
public:
    explicit CGRed3Lottery(int playType = 0);
    int playType = 0;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class CGRed4Sign : public CGMessage<CGRed4Sign> {
public:
    explicit CGRed4Sign(int signType = 0);
    int signType = 0;  // 1 ten-day, 2 seven-day sign-in

    static void SendTenSignMsg(std::function<void()> endAction);
    static void SendSevenSignMsg(std::function<void()> endAction);
    // Shared by both kinds of sign-in. GCRed4Sign has a signType of its own, by which a reply can
    // be matched to the ten-day or the seven-day slot.
    static void ReceiveSignMsg(GCBase& reply);
    // Ten-day and seven-day requests have separate slots, so one of each can be waiting without
    // overwriting the other's endAction.
    static inline std::shared_ptr<CGRed4Sign> tenSignMessage;
    static inline std::shared_ptr<CGRed4Sign> sevenSignMessage;

    // Takes no argument, unlike the callback of CGADCount, so the reply is not handed to it; it
    // has to find any result elsewhere.
    std::function<void()> endAction;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class CGRed4TurnTable : public CGMessage<CGRed4TurnTable> {
public:
    CGRed4TurnTable() { path = "/d/turntable"; }
};

class CGRedRain : public CGMessage<CGRedRain> {
public:
    CGRedRain() {
        path = "redrain";
        isMultiPath = true;
    }
};

class CGSignTrigger : public CGMessage<CGSignTrigger> {
public:
    CGSignTrigger() {
        path = "signtrigger";
        isMultiPath = true;
    }
};

class CGWechatCash : public CGMessage<CGWechatCash> {
public:
    explicit CGWechatCash(int cashId = 0) : cashId(cashId) {}
    int cashId = 0;  // the withdrawal tier
    std::string GetPath() const override;

    static void SendStaticMsg(int cashId, std::function<void()> endAction);
    // Withdraws the ten-day sign-in tier, or opens the WeChat binding when not bound.
    static void SendGetDTenSignCash();
    static void ReceiveMsg(GCBase& reply);
    // Keeps the latest request reachable from the static ReceiveMsg. It is a single slot for all
    // tiers, so a withdrawal stored later replaces an earlier one.
    static inline std::shared_ptr<CGWechatCash> lastMessage;

    std::function<void()> endAction;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

// ---- Replies ----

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
    // Only bonusType 1 selects gold; every other value, the default 0 included, selects redMoney.
    // With gold 30 and redMoney 0.5, type 1 gives 30.0 and type 2 gives 0.5. The result does not
    // say which currency it is, so read bonusType beside it.
    double GetRewardNum() const { return bonusType == 1 ? gold : redMoney; }
    // A skipped level counts as a success: 1 and 2 both give true, and only 0 gives false. Compare
    // result with 2 where a skip must be told apart.
    bool isSuccessPass() const { return result != 0; }
};

class GCADCount : public GCMessage<GCADCount> {
public:
    int singleBSurplusCount = 0, todayAdCount = 0, totalAdCount = 0, cashAdCount = 0;
    bool hadClock = false;
    int cumulateClock = 0;
    std::string clockedCashIdList;
    int welfareLevel = 0, welfareExp = 0, exp = 0, multipleExp = 0, adType = 0,
        surplusCanMultipleWelfareAdCount = 0, surplusNoMultipleWelfareAdCount = 0;
    int64_t surplusCanMultipleWelfareTime = 0, surplusNoMultipleWelfareTime = 0;
    void Map(engine::JsonMapper& m);
};

class GCDoubleReward : public GCMessage<GCDoubleReward> {
public:
    double currentMoney = 0;
    int64_t currentGold = 0;
    double redMoney = 0;
    int bonusType = 0;
    int gold = 0;
    int welfareLevel = 0;
    int welfareExp = 0;
    double exp = 0;
    void Map(engine::JsonMapper& m);
    double GetRewardNum() const { return bonusType == 1 ? gold : redMoney; }
};

class GCBubbleRed : public GCMessage<GCBubbleRed> {
public:
    double currentMoney = 0;
    double redMoney = 0;
    int bonusType = 0;
    int gold = 0;
    double nextMultipleRed = 0;
    void Map(engine::JsonMapper& m);
    double GetRewardNum() const { return bonusType == 1 ? gold : redMoney; }
    // Null until a reply is stored, so check it before use. It keeps that reply alive after other
    // holders have let go.
    static inline std::shared_ptr<GCBubbleRed> gcBubbleRed;
};

class GCRedRain : public GCMessage<GCRedRain> {
public:
    int rainWaitTime = 0;
    double rainMoney = 0;
    int bonusType = 0;
    double nextMultipleRed = 0;
    double currentMoney = 0;
    void Map(engine::JsonMapper& m);
    static inline std::shared_ptr<GCRedRain> gcRedRain;
};

class GCLotteryTrigger : public GCMessage<GCLotteryTrigger> {
public:
    int areaId = 0;
    int surplusDrawNum = 0;
    double redMoney = 0;
    double nextMultipleRed = 0;
    int hadAdShow = 0;
    void Map(engine::JsonMapper& m);
};

class GCCashDraw : public GCMessage<GCCashDraw> {
public:
    int areaId = 0;
    int surplusCashDrawTime = 0;
    double bonusNum = 0;
    int bonusType = 0;
    double currentMoney = 0;
    // Empty means there is no chance data, which differs from a CashChance whose fields are zero.
    // Test it before dereferencing.
    std::optional<CashChance> cashChanceData;
    int totalCashDrawCount = 0;
    // Starts false, so a reply that never sets it reads as false. GCGamePass::result is the
    // reverse: it starts at 1 and reads as passed.
    bool result = false;
    void Map(engine::JsonMapper& m);
};

class GCRed4TurnTable : public GCMessage<GCRed4TurnTable> {
public:
    int areaID = 0;
    int surplusTurntableNum = 0;
    double currentMoney = 0;
    int bonusType = 0;
    // One amount serves whatever bonusType says; there is no separate gold field to choose from,
    // hence no GetRewardNum.
    double bonusNum = 0;
    bool result = false;
    bool canUseTenSignTurntable = false;
    void Map(engine::JsonMapper& m);
};

class GCSignTrigger : public GCMessage<GCSignTrigger> {
public:
    double redMoney = 0;
    bool hadSign = false;
    int cumulateSignCount = 0;
    double currentMoney = 0;
    void Map(engine::JsonMapper& m);
};

class GCRed4Sign : public GCMessage<GCRed4Sign> {
public:
    int cumulateSignCount = 0;
    int totalSignCount = 0;
    bool result = false;
    int signType = 0;
    int bonusType = 0;
    double bonusNum = 0;
    double currentMoney = 0;
    bool tenDaysHadSign = false;
    bool sevenDaysHadSign = false;
    int sevenDaySignCount = 0;
    bool canUseTenSignTurntable = false;
    void Map(engine::JsonMapper& m);
};

class GCRed2Task : public GCMessage<GCRed2Task> {
public:
    int type = 0;
    std::vector<TaskTemplate> achieveList;
    std::vector<TaskTemplate> taskList;
    std::vector<TimeDownTemplate> timeDownRedList;
    std::vector<MomentSignTemplate> momentSignList;
    void Map(engine::JsonMapper& m);

    // These static lists are separate storage from the four member lists above, which die with
    // their reply. Assigning a new list invalidates references and iterators into the old one.
    static inline std::vector<TaskTemplate> AchieveTemplates;
    static inline std::vector<TaskTemplate> TaskTemplates;
    static inline std::vector<TimeDownTemplate> TimeDownTemplates;
    static inline std::vector<MomentSignTemplate> MomentSignTemplates;
};

class GCRed2GetTaskReward : public GCMessage<GCRed2GetTaskReward> {
public:
    std::string tip;
    int bonusType = 0;
    int gold = 0;
    double bonusNum = 0;
    double nextMultipleRed = 0;
    double currentMoney = 0;
    int currentGold = 0;
    bool result = false;
    std::string countdownTimeRedList;
    std::string momentSignList;
    int hadAdShow = 0;
    int welfareLevel = 0;
    int welfareExp = 0;
    int type = 0;
    double exp = 0;
    int surplusDailyRedCount = 0;
    void Map(engine::JsonMapper& m);
    // The same choice as in GCGamePass, except that the fallback is bonusNum, since this reply has
    // no redMoney.
    double GetRewardNum() const { return bonusType == 1 ? gold : bonusNum; }
    // Works on this object's own fields, so call it after Map; before that, result is false and
    // the amounts are zero.
    void HandleResult();
};

class GCRed2UpdateTask : public GCMessage<GCRed2UpdateTask> {
public:
    // Reads nothing, but gives this reply the same Map member as the others, so generic code that
    // calls Map on a reply type accepts it too.
    void Map(engine::JsonMapper&) {}
};

class GCRed3CountRed : public GCMessage<GCRed3CountRed> {
public:
    int singleASurplusCount = 0;
    int singleBSurplusCount = 0;
    double redMoney = 0;
    double currentMoney = 0;
    double nextMultipleRed = 0;
    std::string downTimeRed;
    void Map(engine::JsonMapper& m);
};

class GCRed3Lottery : public GCMessage<GCRed3Lottery> {
public:
    int playType = 0;
    double redMoney = 0;
    double currentMoney = 0;
    int singleBSurplusCount = 0, todayUsedSingleBCount = 0, totalUseSingleACount = 0,
        singleASurplusCount = 0, singleBCurLuckyStar = 0;
    std::string resultAList;  // JSON array of SingleDraw88Template
    std::string resultBList;  // JSON array of SingleDraw100Template
    double singleACurrentMoney = 0;
    int todayUsedSingleACount = 0;
    int totalUseSingleBCount = 0;
    void Map(engine::JsonMapper& m);
    // Returns a new vector, and the class declares no field for the decoded list. Keep the result
    // in a local instead of calling this inside a loop.
    std::vector<SingleDraw88Template> ResultAList() const;
    std::vector<SingleDraw100Template> ResultBList() const;
};

class GCConvertGold : public GCMessage<GCConvertGold> {
public:
    bool result = false;
    std::string tip;
    int64_t currentGold = 0;
    double currentMoney = 0;
    double redMoney = 0;
    void Map(engine::JsonMapper& m);
    void HandleResult();
};

class GCWechatCash : public GCMessage<GCWechatCash> {
public:
    std::string cashedIdList;
    double currentMoney = 0;
    bool result = false;
    int cumulateClock = 0;
    bool payResult = false;
    std::string clockedCashIdList;
    std::string tip;
    int cashAdCount = 0;
    // Tells a reply without a page (empty optional) from a page with no tiers (empty vector), so a
    // caller can leave its present tiers alone in the first case.
    std::optional<std::vector<NewCash1Template>> cashPage;
    void Map(engine::JsonMapper& m);
};

struct MoneyRecordEntity {
    double param = 0;
    double balance = 0;
    int recordType = 0;  // negative for gold records
    int64_t createTime = 0;
    // The struct has no message base; it offers Map under the same name so that it can be mapped
    // as an element of moneyRecord.
    void Map(engine::JsonMapper& m);
    // Static, so the text can be had from a type number without a record; it sees no param,
    // balance or createTime.
    static std::string GetRecordDesc(int type);
};

class GCMoneyRecord : public GCMessage<GCMoneyRecord> {
public:
    // Oldest first, given that the reversed copy is newest first.
    std::vector<MoneyRecordEntity> moneyRecord;
    void Map(engine::JsonMapper& m);
    // Newest first; rebuilt only when the lengths differ.
    const std::vector<MoneyRecordEntity>& getMoneyRecordReverse();
    // Owns the stored reply and therefore its reversed copy. Replacing it can destroy the vector
    // behind a reference got from getMoneyRecordReverse.
    static inline std::shared_ptr<GCMoneyRecord> gcMoneyRecord;

private:
    // The copy that getMoneyRecordReverse fills and returns by reference, which is why that method
    // is not const. With 3 entries here and 4 in moneyRecord it is rebuilt; with 4 and 4 it is
    // returned as it stands. A rebuild can invalidate iterators held from an earlier call.
    std::vector<MoneyRecordEntity> reversed_;
};

class GCCash : public GCMessage<GCCash> {
public:
    std::string redMoney;  // a decimal amount
    double sumCash = 0;
    bool hasRedPacket = false;
    bool isIndulge = false;
    void Map(engine::JsonMapper& m);
    // Text such as "1.50" gives 1.5, and an empty string gives 0. A result of 0 can therefore mean
    // a zero amount or unreadable text; look at redMoney itself to tell them apart.
    double RedMoney() const;  // 0 when not a number
};

class GCLookAd : public GCMessage<GCLookAd> {
public:
    bool hasRedPacket = false;
    void Map(engine::JsonMapper& m);
};

class GCCashTrigger : public GCMessage<GCCashTrigger> {
public:
    // Starts false, so an object that Map has not filled cannot be taken for a completed
    // withdrawal.
    bool isCash = false;
    double surplusCash = 0;
    std::string uuid;
    std::string TIP;
    void Map(engine::JsonMapper& m);
};

// Holds one record directly in its fields, not a vector of them as GCMoneyRecord does. Its
// createTime is text, while MoneyRecordEntity has an integer, so the two need different date
// handling.
class GCCashRecord : public GCMessage<GCCashRecord> {
public:
    std::string uuid;
    int cashNum = 0;
    std::string createTime;
    void Map(engine::JsonMapper& m);
};

}  // namespace vumo::cashRedPacket
