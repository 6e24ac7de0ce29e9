#pragma once
// The 100 draw of strategies "C" and "D": a light runs around the prize cells and stops on the
// server's prize (play type 101), with a lucky-star bar out of 100 and the chances earned by
// watching ads. The ten-prize window follows each draw. Its close works at any time; a draw cut
// short by a close or by the countdown's end is paid all the same.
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

class Red3Get100WindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::GameObject> rewardList;
    engine::Ref<engine::GameObject> lightList;
    std::string lightSprite;
    std::string noLightSprite;
    engine::Ref<engine::Text> countTips;
    engine::Ref<engine::Image> progressValue;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> remainTimeText;
    engine::Ref<engine::Text> startBtnTips;
    engine::Ref<engine::GameObject> guideHand;
    void Reflect(engine::FieldVisitor& v) override;
};

class Red3Get100Window : public vumo::uiframework::Window<Red3Get100Window, Red3Get100WindowCtrl> {
public:
    static constexpr int kPlayType = 101;
    static constexpr float kHandOverSeconds = 1;
    static constexpr float kRequestTimeoutSeconds = 5.5f;

    void OnLoadSuccess() override;
    void RefreshData() override;
    void OnClose() override;

    void CloseWindow();
    void RequestMsg();
    bool IsBusy() const { return spin.isStart || isRequest || isGetReward; }

    Red3WheelSpin spin;
    bool isRequest = false;
    bool isGetReward = false;

private:
    static void OnReply(engine::Handle<Red3Get100Window> window,
                        std::shared_ptr<GCRed3Lottery> reply);
    void ShowDraw(std::shared_ptr<GCRed3Lottery> reply);
    void UpdateSpin();
    void HandOver();
    void RefreshTexts();
    void OnCount(const CountData& data);
    std::shared_ptr<Red3DrawPayout> pending_;
    vumo::uiframework::FEventConnection countConnection_;
    int requestNumber_ = 0;
};

}  // namespace vumo::cashRedPacket
