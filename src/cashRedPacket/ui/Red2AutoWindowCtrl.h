#pragma once
// Controls of the strategy-"B" main-screen overlay: the sign-in, red-packet-rain and lottery
// planes placed in its layout (cash progress, bubbles, countdown packets, hourly sign-in, tasks
// too), the cash button and the pass button.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class Red2AutoWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::GameObject> red2SignPlane;
    engine::Ref<engine::GameObject> red2RedRainPlane;
    engine::Ref<engine::GameObject> red2LotteryPlane;
    engine::OptionalRef<engine::GameObject> red2CashProgressPlane;
    engine::OptionalRef<engine::GameObject> red2BubblePlane;
    engine::OptionalRef<engine::GameObject> red2BoxBubblePlane;
    engine::OptionalRef<engine::GameObject> red2OpenPacketPlane;
    engine::OptionalRef<engine::GameObject> red2TodaySignPlane;
    engine::OptionalRef<engine::GameObject> red2TaskIconPlane;
    engine::OptionalRef<engine::GameObject> red2TaskPlane;
    engine::Ref<engine::Button> cashBtn;
    engine::Ref<engine::Button> gamePassBtn;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
