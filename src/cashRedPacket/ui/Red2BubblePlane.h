#pragma once
// A strategy-"B" bubble drifting and bouncing inside its box on the main screen. A red-packet
// bubble claims its reward at a tap (CGBubbleRed type 1); a box bubble opens Red2OpenBoxWindow.
// It shows while the login record or the last pass says the player has one.
#include <vector>

#include "cashRedPacket/core/RedPacketEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "framework/ui/FEvent.h"

namespace vumo::cashRedPacket {

class GCBubbleRed;

class Red2BubblePlane : public engine::Component {
public:
    engine::Ref<engine::Button> clickBtn;
    engine::Ref<engine::GameObject> moveBox;
    int red2BubbleType = int(Red2BubbleType::redPacket);
    float scaleDuration = 0.65f;
    float scaleSize = 0.1f;
    float bubbleRadius = 50;
    float moveLeftBorder = 0, moveRightBorder = 0, moveUpBorder = 0, moveDownBorder = 0;
    engine::Vec3 moveDir{1, 0, 0};
    float moveSpeed = 180;
    bool isRequest = false;

    void RefreshShowState(Red2BubbleType type);
    void SetPlaneActive(bool state);
    void BorderCheck(engine::Vec3 step);
    void OnClick();
    static void ReceiveBubbleRed(const GCBubbleRed& reply);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    Red2BubbleType Type() const { return Red2BubbleType(red2BubbleType); }
    engine::SequenceRef scaleSequence;
    std::vector<vumo::uiframework::FEventConnection> subscriptions_;
};

}  // namespace vumo::cashRedPacket
