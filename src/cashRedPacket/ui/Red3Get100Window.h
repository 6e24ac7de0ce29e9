#pragma once
// The 100 draw of strategies "C" and "D": a light runs around the prize cells and stops on the
// server's prize (play type 101), with a lucky-star bar out of 100 and the chances earned by
// watching ads. The ten-prize window follows each draw. Its close works at any time; a draw cut
// short by a close or by the countdown's end is paid all the same.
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

class Red3Get100Window : public Red3LampWheelWindow<Red3Get100Window, Red3Get100WindowCtrl> {
public:
    static constexpr int kPlayType = 101;
    static constexpr CountType kCountType = CountType::Get100Plane;
    static constexpr const char* kName = "Red3Get100Window";

    void OnLoadSuccess() override;
    void RefreshData() override;

    void CloseWindow();
    void RequestMsg();
    bool IsBusy() const { return spin.isStart || isRequest || isGetReward; }

private:
    friend class Red3LampWheelWindow<Red3Get100Window, Red3Get100WindowCtrl>;
    static std::shared_ptr<CountData> Timer(GlobalRedPacketManager& manager);
    static void TakeCounts(GCNewLogin& login, const GCRed3Lottery& reply);
    static void TakeStanding(GCNewLogin& login, const GCRed3Lottery& reply);
    static bool FirstArea(const GCRed3Lottery& reply, int& areaId);
    void RefreshAfterDraw() { RefreshTexts(); }
    void RefreshAfterHandOver() { RefreshTexts(); }
    void RefreshTexts();
};

}  // namespace vumo::cashRedPacket
