#pragma once
// The strategy-"D" task reward pop-up: the cash (or gold) and the welfare points won, each line
// only when it is above 0, a button that plays a rewarded video for the doubled reward, and a
// close that appears after two seconds. Closing flies the reward icons and runs the close action
// (the server's ad after a task claim).
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCDoubleReward;

class Red4SmallGetRewardWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> getBtn;
    engine::Ref<engine::GameObject> redRewardObj;
    engine::Ref<engine::Text> redRewardNum;
    engine::Ref<engine::GameObject> fuLiRewardObj;
    engine::Ref<engine::Text> fuLiRewardNum;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red4SmallGetRewardWindow
    : public vumo::uiframework::Window<Red4SmallGetRewardWindow, Red4SmallGetRewardWindowCtrl,
                                       Red2GetCashRewardParams> {
public:
    static constexpr float kCloseDelaySeconds = 2;

    void OnLoadSuccess() override;
    void OnClose() override;
    void OnGetClick();
    void CloseWindow();

    // The video was watched and its doubling is on the wire.
    bool isDoubling = false;

protected:
    void OnCreated() override;

private:
    static engine::Routine ShowCloseLater(engine::Handle<Red4SmallGetRewardWindow> window);
    static void ReceiveDoubleReward(engine::Handle<Red4SmallGetRewardWindow> window,
                                    const GCDoubleReward& reply);
};

}  // namespace vumo::cashRedPacket
