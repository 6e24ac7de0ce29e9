#pragma once
// The lit-cell lottery: a ring of cells lit one after another for 5 s until the drawn cell stays
// lit, with blinking lamps around it. Type 1 is the cash-chance draw of the withdraw window
// (CGCashDraw, with the countdown of the running chance); type 2 the ten-day-sign turntable of
// strategy "D" (CGRed4TurnTable). The result opens Red2OtherRewardWindow and closes this one.
#include <memory>
#include <vector>

#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/ui/Red2ChanceLotteryItem.h"
#include "cashRedPacket/ui/Red2LotteryLamps.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/FEvent.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCCashDraw;
class GCRed4TurnTable;

class Red2ChanceLotteryWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Text> tipsText;
    std::string haveLight, noLight;  // lamp sprites
    engine::OptionalRef<engine::GameObject> lightList;
    engine::Ref<engine::GameObject> lotteryList;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red2ChanceLotteryWindow
    : public vumo::uiframework::Window<Red2ChanceLotteryWindow, Red2ChanceLotteryWindowCtrl,
                                       Red2ChanceLotteryParams> {
public:
    static constexpr float kSpinSeconds = 5;
    static constexpr int kLaps = 3;

    void OnLoadSuccess() override;
    void RefreshData() override;
    void OnClose() override;

    void RefreshTimeTips(const CountData& countData);
    void OnTurnWheelHandle();
    void RequestWheel();
    void StartWheel(const GCCashDraw& reply);
    void StartWheel2(const GCRed4TurnTable& reply);
    void SpinStep();
    void RefreshWheel();
    void GetReward();
    void CloseWindow();
    int type() const { return params() ? params()->type : 0; }
    // The cells bound to a template, the ring the light runs round.
    size_t CellCount() const { return cellCount_; }

    bool isStart = false;
    bool isRequest = false;
    std::vector<engine::Handle<Red2ChanceLotteryItem>> chanceLotteryItems;
    Red2LotteryLamps lightEffect;
    float rotateTimer = 0;
    int startId = 0, endId = 0;
    int lastResult = 0;
    float currId = 0;
    std::shared_ptr<GCCashDraw> _gcCashDraw;
    std::shared_ptr<GCRed4TurnTable> _gcRed4TurnTable;

protected:
    void OnCreated() override;

private:
    void StartSpin(int drawnCell);
    vumo::uiframework::FEventConnection countChange_;
    size_t cellCount_ = 0;
};

}  // namespace vumo::cashRedPacket
