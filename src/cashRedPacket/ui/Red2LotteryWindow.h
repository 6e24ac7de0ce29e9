#pragma once
// The strategy-"B" lottery wheel: eight sectors from the server's draw page, at most 20 draws a
// day. A tap on play asks the server for a draw (CGLotteryTrigger); the wheel then turns five
// whole turns beyond the drawn sector in 3 s and opens the reward pop-up with the amounts the
// server paid, whose close may show the ad the server asks for.
#include <array>
#include <memory>
#include <vector>

#include "cashRedPacket/ui/Red2LotteryItem.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCLotteryTrigger;

class Red2LotteryWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::GameObject> lotteryList;  // the turning wheel, parent of the sectors
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> remainText;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red2LotteryWindow
    : public vumo::uiframework::Window<Red2LotteryWindow, Red2LotteryWindowCtrl> {
public:
    static constexpr float kSpinSeconds = 3;
    static constexpr int kMaxDraws = 20;
    // Sector angles in degrees, index = areaId - 1.
    static constexpr std::array<float, 8> rotateEulers{0, -45, -90, -135, -180, -225, -270, -315};

    void OnLoadSuccess() override;
    void RefreshData() override;

    void RefreshRemainTime();
    void OnTurnWheelHandle();
    void RequestWheel();
    void StartWheel(const GCLotteryTrigger& reply);
    void SpinStep();
    void OnMaskClick();
    // The server's choice of ad after the reward pop-up: 2 interstitial, 1 rewarded video.
    static void ShowAD(int hadAdShow);
    // The 0-based sector of a reply's 1-based area; out-of-range areas stay on the wheel.
    static int SectorOf(int areaId);

    float rotateTimer = 0;
    bool isStart = false;
    bool isRequest = false;
    float finalAngle = 0;
    float startAngle = 0;
    int lastResult = 0;
    std::vector<engine::Handle<Red2LotteryItem>> _wheelDatas;
    std::shared_ptr<GCLotteryTrigger> gcLotteryTrigger;

private:
    void SetWheelAngle(float angle);
};

}  // namespace vumo::cashRedPacket
