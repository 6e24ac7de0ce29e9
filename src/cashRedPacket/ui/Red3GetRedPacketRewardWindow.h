#pragma once
// The reward pop-up of strategy "C": the amount won, an offer to add an extra amount by watching
// a rewarded video, and a small close button that appears 3 s later. Every
// red3_normalCloseCPInterval closes with that late button in a row show an interstitial (the
// count survives restarts). Closing runs the close action and flies the reward to its bar.
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCDoubleReward;

class Red3GetRedPacketRewardWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> moneyNum;
    engine::Ref<engine::Button> doubleBtn;
    engine::Ref<engine::Text> doubleText;
    engine::Ref<engine::Button> normalCloseBtn;
    engine::Ref<engine::Button> DelayCloseBtn;
    engine::Ref<engine::GameObject> adRect;
    engine::Ref<engine::GameObject> allParent;
    engine::Ref<engine::GameObject> title;
    void Reflect(engine::FieldVisitor& v) override;
};

class Red3GetRedPacketRewardWindow
    : public vumo::uiframework::Window<Red3GetRedPacketRewardWindow,
                                       Red3GetRedPacketRewardWindowCtrl,
                                       Red3GetRedPacketRewardParams> {
public:
    static constexpr const char* kNormalBtnCountKey = "Red3GetRedPacketRewardWindowNormalBtnCount";
    static constexpr const char* kNativePlacement = "Red3ForceNativeWindow";
    static constexpr float kDelayCloseSeconds = 3;

    static int NormalBtnCount();
    static void SetNormalBtnCount(int count);

    void OnLoadSuccess() override;
    void OnClose() override;
    void CloseWindow();
    void OnDoubleClick();

    bool isHideBanner = false;
    bool isNormalBtnClick = false;

protected:
    void OnCreated() override;

private:
    static void ReceiveDoubleReward(engine::Handle<Red3GetRedPacketRewardWindow> window,
                                    const GCDoubleReward& reply);
    bool IsGold() const;
    engine::SequenceRef normalBtnAnim_, doubleBtnAnim_;
    bool doubleRequested_ = false;
};

}  // namespace vumo::cashRedPacket
