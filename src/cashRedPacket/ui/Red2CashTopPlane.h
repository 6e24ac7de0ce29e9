#pragma once
// The cash balance bar at the top of the red-packet screens: the WeChat head picture and the
// money in yuan, counting up over 1.5 s when the balance changes. Tapping it opens the withdraw
// window. Live bars are listed in creation order; the flying reward icons land on the newest.
#include <memory>
#include <string>
#include <vector>

#include "cashRedPacket/ui/RedPacketModel.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IRelease.h"

namespace engine {
class RectTransform;
}

namespace vumo::cashRedPacket {

class Red2CashTopPlane : public RedPacketModel {
public:
    static constexpr float kCountUpSeconds = 1.5f;

    // The bars now alive, oldest first.
    static std::vector<engine::Handle<Red2CashTopPlane>>& InstanceList();
    // The newest live bar, or null.
    static Red2CashTopPlane* Newest();

    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::Image> headIcon;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::GameObject> cashTipsObj;
    engine::Ref<engine::Text> cashTipsText;
    bool isShowCashTips = false;
    float currMoney = 0;
    float endMoney = 0;
    float avgAddMoney = 0;
    bool isStartRefreshMoneyAnim = false;
    bool isInit = false;

    bool isOpen() const override { return true; }
    void AwakeAction() override;
    void DestroyAction() override;
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;

    void RefreshCashTips(const std::string& tips);
    void RefreshHeadIcon();
    void RefreshMoneyText();
    engine::RectTransform& GetRedMoveEndTransform() { return transform(); }

    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void ShowMoney();
    std::vector<std::unique_ptr<vumo::uiframework::IRelease>> releases_;
};

}  // namespace vumo::cashRedPacket
