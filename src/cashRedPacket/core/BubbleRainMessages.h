#pragma once
// Bubbles, boxes and red-packet rain.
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

class GCBubbleRed : public GCMessage<GCBubbleRed> {
public:
    // A balance the reply does not carry well-formed stays out of range, so it is not taken.
    double currentMoney = std::numeric_limits<double>::quiet_NaN();
    double redMoney = 0;
    int bonusType = 0;
    int gold = 0;
    double nextMultipleRed = 0;
    void Map(engine::JsonMapper& m);
    double GetRewardNum() const { return bonusType == 1 ? gold : redMoney; }
    static inline std::shared_ptr<GCBubbleRed> gcBubbleRed;
};

class CGBubbleRed : public CGMessage<CGBubbleRed, GCBubbleRed> {
public:
    explicit CGBubbleRed(int type = 0) : type(type) {}
    int type = 0;
    std::string GetPath() const override;

protected:
    void MapFields(engine::JsonMapper& m) override;
};

class GCRedRain : public GCMessage<GCRedRain> {
public:
    int rainWaitTime = 0;
    double rainMoney = 0;
    int bonusType = 0;
    double nextMultipleRed = 0;
    // A balance the reply does not carry well-formed stays out of range, so it is not taken.
    double currentMoney = std::numeric_limits<double>::quiet_NaN();
    void Map(engine::JsonMapper& m);
    static inline std::shared_ptr<GCRedRain> gcRedRain;
};

class CGRedRain : public CGMessage<CGRedRain, GCRedRain> {
public:
    CGRedRain() {
        path = "redrain";
        isMultiPath = true;
    }
};

}  // namespace vumo::cashRedPacket
