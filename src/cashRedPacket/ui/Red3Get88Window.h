#pragma once
// The 88 draw of strategy "C": a light runs around the prize cells and stops on the server's
// prize (play type 100), lamps blink around the ring, the cash progress towards 88 yuan and the
// chances earned from online red packets are shown. The ten-prize window follows each draw.
// Closing waits while a request or a spin is under way; the countdown's end closes it in any
// state, and a draw cut short that way is paid all the same.
#include <memory>

#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/ui/Red3LampWheelWindow.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class GCNewLogin;
class GCRed3Lottery;
class GlobalRedPacketManager;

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

class Red3Get88Window : public Red3LampWheelWindow<Red3Get88Window, Red3Get88WindowCtrl> {
public:
    static constexpr int kPlayType = 100;
    static constexpr CountType kCountType = CountType::Get88Plane;
    static constexpr const char* kName = "Red3Get88Window";

    void OnLoadSuccess() override;
    void RefreshData() override;

    void CloseWindow();
    void RequestResult();
    void OnCashBtnPressed();
    void OnGoGetCount();
    bool IsBusy() const { return spin.isStart || isRequest; }

private:
    friend class Red3LampWheelWindow<Red3Get88Window, Red3Get88WindowCtrl>;
    static std::shared_ptr<CountData> Timer(GlobalRedPacketManager& manager);
    static void TakeCounts(GCNewLogin& login, const GCRed3Lottery& reply);
    static void TakeStanding(GCNewLogin& login, const GCRed3Lottery& reply);
    static bool FirstArea(const GCRed3Lottery& reply, int& areaId);
    void RefreshAfterDraw() { RefreshCounts(); }
    void RefreshAfterHandOver() { RefreshBalance(); }
    void RefreshCounts();
    void RefreshBalance();
};

}  // namespace vumo::cashRedPacket
