/*
 * Declares the requests of the envelope and the replies they expect. Each CG class names its GC
 * reply as a template argument, which ties the two together. Requests without fields only set a
 * path; the others also override MapFields to add their data, while each reply lists its fields in
 * Map.
 */
#pragma once
// The strategy-"A" envelope's withdrawal and ad requests.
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

class GCCash : public GCMessage<GCCash> {
public:
    // Arrives as text, unlike sumCash; read it through RedMoney() when a number is needed.
    std::string redMoney;  // a decimal amount
    double sumCash = 0;
    bool hasRedPacket = false;
    bool isIndulge = false;
    void Map(engine::JsonMapper& m);
    double RedMoney() const;  // 0 when not a number
};

class CGCash : public CGMessage<CGCash, GCCash> {
public:
    CGCash() { path = "cash/v2"; }
};

class GCCashRecord : public GCMessage<GCCashRecord> {
public:
    std::string uuid;
    // Whole number here, whereas CGCashTrigger sends cashNum as a float.
    int cashNum = 0;
    std::string createTime;
    void Map(engine::JsonMapper& m);
};

class CGCashRecord : public CGMessage<CGCashRecord, GCCashRecord> {
public:
    CGCashRecord() { path = "cash/record/v2"; }
};

class GCCashTrigger : public GCMessage<GCCashTrigger> {
public:
    bool isCash = false;
    double surplusCash = 0;
    std::string uuid;
    std::string TIP;
    void Map(engine::JsonMapper& m);
};

class CGCashTrigger : public CGMessage<CGCashTrigger, GCCashTrigger> {
public:
    // All arguments have defaults, so a request can also be built empty and its public fields set
    // before sending.
    CGCashTrigger(std::string aliPayAccount = {}, std::string phoneNumber = {},
                  std::string realName = {}, float cashNum = 0);
    float cashNum = 0;
    std::string aliPayAccount;
    std::string phoneNumber;
    std::string realName;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class GCLookAd : public GCMessage<GCLookAd> {
public:
    bool hasRedPacket = false;
    void Map(engine::JsonMapper& m);
};

class CGLookAd : public CGMessage<CGLookAd, GCLookAd> {
public:
    explicit CGLookAd(int currentPassedId = 0);
    int currentPassedID = 0;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

}  // namespace vumo::cashRedPacket
