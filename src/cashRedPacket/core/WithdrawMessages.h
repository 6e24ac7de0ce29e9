#pragma once
// Withdrawals to WeChat with their reply logic, gold conversion and the money records.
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

class GCWechatCash : public GCMessage<GCWechatCash> {
public:
    std::string cashedIdList;
    // A balance the reply does not carry well-formed stays out of range and is not taken.
    double currentMoney = std::numeric_limits<double>::quiet_NaN();
    bool result = false;
    int cumulateClock = 0;
    bool payResult = false;
    std::string clockedCashIdList;
    std::string tip;
    int cashAdCount = 0;
    std::optional<std::vector<NewCash1Template>> cashPage;
    void Map(engine::JsonMapper& m);
};

class CGWechatCash : public CGMessage<CGWechatCash, GCWechatCash> {
public:
    explicit CGWechatCash(int cashId = 0) : cashId(cashId) {}
    int cashId = 0;  // the withdrawal tier
    std::string GetPath() const override;

    static void SendStaticMsg(int cashId, std::function<void()> endAction);
    // Withdraws the ten-day sign-in tier, or opens the WeChat binding when not bound.
    static void SendGetDTenSignCash();
    // Applies the reply to the login record and shows the outcome; on success raises `cashed`
    // and runs this request's `endAction`.
    void ReceiveMsg(GCWechatCash& reply);
    // A withdrawal went through.
    static inline vumo::uiframework::FEvent<> cashed;
    // The last withdrawal sent.
    static inline std::shared_ptr<CGWechatCash> lastMessage;

    std::function<void()> endAction;

protected:
    void MapFields(engine::JsonMapper& m) override;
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

class CGConvertGold : public CGMessage<CGConvertGold, GCConvertGold> {
public:
    CGConvertGold() { path = "/b/gold/convert"; }
};

struct MoneyRecordEntity {
    double param = 0;
    double balance = 0;
    int recordType = 0;  // negative for gold records
    int64_t createTime = 0;
    void Map(engine::JsonMapper& m);
    static std::string GetRecordDesc(int type);
};

class GCMoneyRecord : public GCMessage<GCMoneyRecord> {
public:
    std::vector<MoneyRecordEntity> moneyRecord;
    void Map(engine::JsonMapper& m);
    // Newest first; rebuilt only when the lengths differ.
    const std::vector<MoneyRecordEntity>& getMoneyRecordReverse();
    static inline std::shared_ptr<GCMoneyRecord> gcMoneyRecord;

private:
    std::vector<MoneyRecordEntity> reversed_;
};

class CGMoneyRecord : public CGMessage<CGMoneyRecord, GCMoneyRecord> {
public:
    CGMoneyRecord() { path = "money/record"; }
};

}  // namespace vumo::cashRedPacket
