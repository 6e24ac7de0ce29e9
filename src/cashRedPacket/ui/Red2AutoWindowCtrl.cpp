/*
 * Hands the overlay's control references to a field visitor, each under its member's name.
 */
#include "cashRedPacket/ui/Red2AutoWindowCtrl.h"

namespace vumo::cashRedPacket {

void Red2AutoWindowCtrl::Reflect(engine::FieldVisitor& v) {
    // Without this call the visitor would get only the fields named below.
    UICtrlBase::Reflect(v);
    // The string is the key the visitor receives, separate from the member itself.
    v.Field("red2SignPlane", red2SignPlane);
    v.Field("red2RedRainPlane", red2RedRainPlane);
    v.Field("red2LotteryPlane", red2LotteryPlane);
    v.Field("red2CashProgressPlane", red2CashProgressPlane);
    v.Field("red2BubblePlane", red2BubblePlane);
    v.Field("red2BoxBubblePlane", red2BoxBubblePlane);
    v.Field("red2OpenPacketPlane", red2OpenPacketPlane);
    v.Field("red2TodaySignPlane", red2TodaySignPlane);
    v.Field("red2TaskIconPlane", red2TaskIconPlane);
    v.Field("red2TaskPlane", red2TaskPlane);
    v.Field("cashBtn", cashBtn);
    v.Field("gamePassBtn", gamePassBtn);
}

}  // namespace vumo::cashRedPacket
