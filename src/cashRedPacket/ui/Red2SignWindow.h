#pragma once
// The strategy-"B" seven-day sign-in: signs the player in for today on opening when not yet
// signed (CGSignTrigger), shows the week with its amounts and what was signed, and offers to
// double today's amount through a rewarded video (CGDoubleReward type 1).
#include <memory>
#include <vector>

#include "cashRedPacket/ui/Red2SignItems.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCSignTrigger;
class GCDoubleReward;

class Red2SignWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::GameObject> signListParent;
    engine::Ref<engine::GameObject> signSuccessPlane;
    engine::Ref<engine::Button> signSuccessCloseBtn;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> doubleSignBtn;
    engine::Ref<engine::Text> signProgressTips;
    engine::Ref<engine::Text> signSuccessTips;
    engine::Ref<engine::GameObject> signTipListParent;
    engine::Ref<engine::Text> signSevenTips;
    engine::Ref<engine::Text> signRewardText;
    engine::OptionalRef<engine::GameObject> multiBg;
    engine::OptionalRef<engine::GameObject> adRect;

    void Reflect(engine::FieldVisitor& v) override;
};

class Red2SignWindow : public vumo::uiframework::Window<Red2SignWindow, Red2SignWindowCtrl> {
public:
    static constexpr int kDays = 7;

    void OnLoadSuccess() override;
    void RefreshData() override;
    void OnClose() override;

    void RefreshTipList();
    void ReceiveSignMsg(const GCSignTrigger& reply);
    void OnDoubleSignClick();
    void ReceiveDoubleSign(const GCDoubleReward& reply);
    // What a sign-in grants the account, with or without the window.
    static void ApplySign(const GCSignTrigger& reply);

    std::vector<engine::Handle<Red2SignTipItem>> signTipItems;
    std::vector<engine::Handle<Red2SignListItem>> signListItems;
    std::shared_ptr<GCSignTrigger> gcSignTrigger;
    bool isDoubling = false;
};

}  // namespace vumo::cashRedPacket
