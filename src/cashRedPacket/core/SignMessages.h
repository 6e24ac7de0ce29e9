#pragma once
// Sign-ins: the daily sign-in and the strategy-"D" ten-day and seven-day sign-ins with their reply
// logic.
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

class GCSignTrigger : public GCMessage<GCSignTrigger> {
public:
    double redMoney = 0;
    bool hadSign = false;
    int cumulateSignCount = 0;
    // A balance the reply does not carry well-formed stays out of range, so it is not taken.
    double currentMoney = std::numeric_limits<double>::quiet_NaN();
    void Map(engine::JsonMapper& m);
};

class CGSignTrigger : public CGMessage<CGSignTrigger, GCSignTrigger> {
public:
    CGSignTrigger() {
        path = "signtrigger";
        isMultiPath = true;
    }
};

class GCRed4Sign : public GCMessage<GCRed4Sign> {
public:
    int cumulateSignCount = 0;
    int totalSignCount = 0;
    bool result = false;
    int signType = 0;
    int bonusType = 0;
    double bonusNum = 0;
    // A balance the reply does not carry well-formed stays out of range and is not taken.
    double currentMoney = std::numeric_limits<double>::quiet_NaN();
    bool tenDaysHadSign = false;
    bool sevenDaysHadSign = false;
    int sevenDaySignCount = 0;
    bool canUseTenSignTurntable = false;
    void Map(engine::JsonMapper& m);
};

class CGRed4Sign : public CGMessage<CGRed4Sign, GCRed4Sign> {
public:
    explicit CGRed4Sign(int signType = 0);
    int signType = 0;  // 1 ten-day, 2 seven-day sign-in

    static void SendTenSignMsg(std::function<void()> endAction);
    static void SendSevenSignMsg(std::function<void()> endAction);
    // Applies a successful sign-in to the login record and runs this request's `endAction`.
    void ReceiveSignMsg(GCRed4Sign& reply);
    // The last ten-day and seven-day sign-ins sent.
    static inline std::shared_ptr<CGRed4Sign> tenSignMessage;
    static inline std::shared_ptr<CGRed4Sign> sevenSignMessage;

    std::function<void()> endAction;

protected:
    void MapFields(engine::JsonMapper& m) override;

private:
    void RunEndAction();
};

}  // namespace vumo::cashRedPacket
