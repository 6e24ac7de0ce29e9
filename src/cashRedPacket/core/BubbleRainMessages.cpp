/*
 * Maps the bubble and red-packet rain messages to their JSON keys and picks the bubble request's
 * path by strategy.
 */
#include "cashRedPacket/core/BubbleRainMessages.h"

#include "cashRedPacket/core/CGRegister.h"

namespace vumo::cashRedPacket {

void GCBubbleRed::Map(engine::JsonMapper& m) {
    m("currentMoney", currentMoney);
    m("redMoney", redMoney);
    m("bonusType", bonusType);
    m("gold", gold);
    m("nextMultipleRed", nextMultipleRed);
}

// Replaces the prefix rule of CGBase::GetPath: strategy D gets the same plain path as A and B.
std::string CGBubbleRed::GetPath() const {
    return CGBase::UserStrategy() == GCRegister::C_USER ? "c/bubble/red" : "bubble/red";
}

void CGBubbleRed::MapFields(engine::JsonMapper& m) {
    m("type", type);
}

void GCRedRain::Map(engine::JsonMapper& m) {
    m("rainWaitTime", rainWaitTime);
    m("rainMoney", rainMoney);
    m("bonusType", bonusType);
    m("nextMultipleRed", nextMultipleRed);
    m("currentMoney", currentMoney);
}

}  // namespace vumo::cashRedPacket
