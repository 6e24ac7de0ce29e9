#pragma once
// The entry buttons of the strategy-"D" main screen, each a RedPacketModel that shows and hides
// by the login state and the configuration and opens its window when tapped: sign-in, welfare,
// tasks, the daily red packet (with the count left), the 100 draw (locked, unlocking, open) and
// the next withdrawal tier (the cash tips item).
#include <string>

#include "cashRedPacket/ui/RedPacketModel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IRelease.h"

namespace vumo::cashRedPacket {

class CountData;
class GCRed2GetTaskReward;

// The picture of the next withdrawal tier; its button opens the withdraw window.
class Red4CashTipsItem : public engine::Component {
public:
    engine::Ref<engine::Image> mainImg;
    engine::Ref<engine::Button> clickBtn;
    engine::OptionalRef<engine::GameObject> red3GuideHand;

    void SetImg(const std::string& sprite);
    void SetGuideHandState(bool shown);

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
};

class Red4SignModel : public RedPacketModel {
public:
    // The sign-in feature is switched on (also the manager's test).
    static bool IsOpen();
    bool isCloseByPlayerMoney() const override { return true; }
    bool isOpen() const override { return IsOpen(); }
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;
};

class Red4FuLiModel : public RedPacketModel {
public:
    bool isOpen() const override;
    void MainBtnClickAction() override;
};

class Red4TaskModel : public RedPacketModel {
public:
    bool isCloseByPlayerMoney() const override { return true; }
    bool isOpen() const override;
    void MainBtnClickAction() override;
    void AwakeAction() override;
    // The task button of the newest main screen shows (the manager's follow-up test).
    static bool IsShown();

private:
    static inline engine::Handle<Red4TaskModel> newest_;
};

class Red4FiveRedModel : public RedPacketModel {
public:
    engine::Ref<engine::Text> remainCount;
    bool isRequsetMsg = false;

    bool isCloseByPlayerMoney() const override { return true; }
    bool isOpen() const override;
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;
    void ReceiveMsg(GCRed2GetTaskReward& reply);
    void Reflect(engine::FieldVisitor& v) override;

private:
    void RefreshRemainCount();
};

class Red4100Model : public RedPacketModel {
public:
    std::string UnLockSprite;
    std::string lockSprite;
    engine::Ref<engine::Text> lockTips;
    engine::Ref<engine::GameObject> unlockMaskObj;
    engine::Ref<engine::Image> unlockIcon;
    engine::SequenceRef unlockAnim;
    int unlockAnimState = -1;
    bool isAddCloseAction = false;

    bool isCloseByPlayerMoney() const override { return true; }
    bool isOpen() const override;
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;
    void AwakeAction() override;
    void DestroyAction() override;
    void ShowUnlockAnim();
    void Reflect(engine::FieldVisitor& v) override;

private:
    void RefreshTime(const CountData& timer);
    vumo::uiframework::FEventConnection countConnection_;
};

class Red4CashTipsModel : public RedPacketModel {
public:
    std::string cash1Img, cash2Img, cash3Img;
    engine::Ref<engine::GameObject> itemList;
    engine::Handle<Red4CashTipsItem> cashTipsItems;
    bool isInit = false;

    bool isOpen() const override { return true; }
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;
    void AwakeAction() override;
    void DestroyAction() override;
    void RefreshItem(const std::string& text);
    void Reflect(engine::FieldVisitor& v) override;

private:
    vumo::uiframework::FEventConnection tipsConnection_;
};

}  // namespace vumo::cashRedPacket
