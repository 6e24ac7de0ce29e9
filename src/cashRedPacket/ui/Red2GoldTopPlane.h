#pragma once
// The gold bar at the top of the red-packet screens: the gold count, counting up over about
// 1.5 s when it changes. Shown only in games with gold; tapping it opens the withdraw window.
// Live bars are listed in creation order; the flying gold icons land on the newest.
#include <cstdint>
#include <memory>
#include <vector>

#include "cashRedPacket/ui/RedPacketModel.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/IRelease.h"

namespace engine {
class RectTransform;
}

namespace vumo::cashRedPacket {

class Red2GoldTopPlane : public RedPacketModel {
public:
    static constexpr float kCountUpSeconds = 1.5f;

    static std::vector<engine::Handle<Red2GoldTopPlane>>& InstanceList();
    static Red2GoldTopPlane* Newest();

    engine::Ref<engine::Text> goldText;
    int64_t currGold = 0;
    int64_t endGold = 0;
    int avgAddGold = 0;  // per second
    bool isStartRefreshMoneyAnim = false;

    bool isOpen() const override;
    void AwakeAction() override;
    void DestroyAction() override;
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;

    void RefreshMoneyText();
    engine::RectTransform& GetRedMoveEndTransform() { return transform(); }

    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void ShowGold();
    double shownGold_ = 0;  // currGold with the fraction the count-up carries between frames
    std::unique_ptr<vumo::uiframework::IRelease> goldRelease_;
};

}  // namespace vumo::cashRedPacket
