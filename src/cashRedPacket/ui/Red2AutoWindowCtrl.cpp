#include "cashRedPacket/ui/Red2AutoWindowCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace vumo::cashRedPacket {

void Red2AutoWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("red2SignPlane", red2SignPlaneRef);
    v.Field("red2RedRainPlane", red2RedRainPlaneRef);
    v.Field("red2LotteryPlane", red2LotteryPlaneRef);
    v.Field("cashBtn", cashBtnRef);
    v.Field("gamePassBtn", gamePassBtnRef);
}

void Red2AutoWindowCtrl::BindControls() {
    red2SignPlane = red2SignPlaneRef.Get();
    red2RedRainPlane = red2RedRainPlaneRef.Get();
    red2LotteryPlane = red2LotteryPlaneRef.Get();
    cashBtn = cashBtnRef.Get<engine::Button>();
    gamePassBtn = gamePassBtnRef.Get<engine::Button>();
}

}  // namespace vumo::cashRedPacket
