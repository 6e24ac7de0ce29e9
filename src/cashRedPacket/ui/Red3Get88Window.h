#pragma once
// The 88 draw of strategy "C": a light runs around the prize cells and stops on the server's
// prize (play type 100), lamps blink around the ring, the cash progress towards 88 yuan and the
// chances earned from online red packets are shown. The ten-prize window follows each draw.
// Closing waits while a request or a spin is under way; the countdown's end closes it in any
// state, and a draw cut short that way is paid all the same.
#include <memory>

#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/ui/Red3WheelSpin.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IRelease.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCRed3Lottery;
class Red3DrawPayout;

class Red3Get88WindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Button> cashBtn;
    engine::Ref<engine::Button> goGetCountBtn;
    std::string lightSprite;
    std::string noLightSprite;
    engine::Ref<engine::GameObject> lightList;
    engine::Ref<engine::GameObject> rewardList;
    engine::Ref<engine::Text> balanceText;
    engine::Ref<engine::Text> remainTimeText;
    engine::Ref<engine::Text> lotteryCountText;
    engine::Ref<engine::Text> lotteryCountTipsText;
    engine::Ref<engine::GameObject> red3GuideHand;
    void Reflect(engine::FieldVisitor& v) override;
};

class Red3Get88Window : public vumo::uiframework::Window<Red3Get88Window, Red3Get88WindowCtrl> {
public:
    static constexpr int kPlayType = 100;
    static constexpr float kHandOverSeconds = 1;
    // A request still unanswered this long after sending no longer blocks the window.
    static constexpr float kRequestTimeoutSeconds = 5.5f;

    void OnLoadSuccess() override;
    void RefreshData() override;
    void OnClose() override;

    void CloseWindow();
    void RequestResult();
    void OnCashBtnPressed();
    void OnGoGetCount();
    bool IsBusy() const { return spin.isStart || isRequest; }

    Red3WheelSpin spin;
    bool isRequest = false;
    bool isGetReward = false;

private:
    static void OnReply(engine::Handle<Red3Get88Window> window,
                        std::shared_ptr<GCRed3Lottery> reply);
    void ShowDraw(std::shared_ptr<GCRed3Lottery> reply);
    void UpdateSpin();
    void HandOver();
    void RefreshCounts();
    void RefreshBalance();
    void OnCount(const CountData& data);
    void CloseNow();
    std::shared_ptr<Red3DrawPayout> pending_;
    vumo::uiframework::FEventConnection countConnection_;
    int requestNumber_ = 0;
};

}  // namespace vumo::cashRedPacket
