#pragma once
// The strategy-"C" slot machine: each play costs a priced interstitial ("StartRed3TigerWheel"),
// then three digit reels stop on the server's cash prize (units, tenths, hundredths of a yuan);
// the prize flies to the cash bar and the window closes. The main screen's checker pauses while
// it is open.
#include <memory>

#include "cashRedPacket/ui/Red3TigerNumRotate.h"
#include "cashRedPacket/ui/RedPacketDelayCloseBtn.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCRed3Lottery;

class Red3TigerWheelWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<Red3TigerNumRotate> FirstRotateItem;
    engine::Ref<Red3TigerNumRotate> SecondRotateItem;
    engine::Ref<Red3TigerNumRotate> ThirdRotateItem;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<RedPacketDelayCloseBtn> DelayCloseBtn;
    engine::Ref<engine::GameObject> lightList;
    std::string lightSprite;
    std::string noLightSprite;
    engine::OptionalRef<engine::GameObject> redPacketFlyStartPos;
    void Reflect(engine::FieldVisitor& v) override;
};

class Red3TigerWheelWindow
    : public vumo::uiframework::Window<Red3TigerWheelWindow, Red3TigerWheelWindowCtrl> {
public:
    static constexpr int kPlayType = 102;
    static constexpr float roateInterval = 0.25f;
    static constexpr const char* kAdPosition = "StartRed3TigerWheel";

    void OnLoadSuccess() override;
    void OnClose() override;
    bool CanRotate() const;
    void Play();
    void RequestMsg();
    void CloseWindow();

    bool isRequest = false;
    int one = 0, two = 0, three = 0;
    float redMoney = 0;
    int overCount = 0;

private:
    static void OnReply(engine::Handle<Red3TigerWheelWindow> window, const GCRed3Lottery& reply);
    static engine::Routine DoRotate(engine::Handle<Red3TigerWheelWindow> window);
    void GetReward();
    bool spun_ = false;
};

}  // namespace vumo::cashRedPacket
