#pragma once
// Controls of the strategy-"B" main-screen overlay: the sign-in, red-packet-rain and lottery
// planes placed in its layout, the cash button and the pass button.
#include "engine/core/Handle.h"
#include "framework/ui/UICtrlBase.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace vumo::cashRedPacket {

class Red2AutoWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::ObjectRef red2SignPlaneRef, red2RedRainPlaneRef, red2LotteryPlaneRef, cashBtnRef,
        gamePassBtnRef;
    engine::Handle<engine::GameObject> red2SignPlane;
    engine::Handle<engine::GameObject> red2RedRainPlane;
    engine::Handle<engine::GameObject> red2LotteryPlane;
    engine::Handle<engine::Button> cashBtn;
    engine::Handle<engine::Button> gamePassBtn;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void BindControls() override;
};

}  // namespace vumo::cashRedPacket
