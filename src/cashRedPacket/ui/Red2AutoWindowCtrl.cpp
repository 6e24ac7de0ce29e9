#include "cashRedPacket/ui/Red2AutoWindowCtrl.h"

namespace vumo::cashRedPacket {

void Red2AutoWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("red2SignPlane", red2SignPlane);
    v.Field("red2RedRainPlane", red2RedRainPlane);
    v.Field("red2LotteryPlane", red2LotteryPlane);
    v.Field("cashBtn", cashBtn);
    v.Field("gamePassBtn", gamePassBtn);
}

}  // namespace vumo::cashRedPacket
