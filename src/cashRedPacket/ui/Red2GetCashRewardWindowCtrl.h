/*
 * Groups the controls the pop-up switches between: two exclusive reward layouts, two close buttons
 * with a countdown text, and the video offer.
 */
#pragma once
// Controls of the cash reward pop-up. A controller runs the window's close countdown, so the
// countdown ends with the layout.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrlBase.h"

namespace vumo::cashRedPacket {

class Red2GetCashRewardWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::Ref<engine::Text> getRewardTipsText;
    // Shown after the countdown of a level pass; imageCloseBtn takes its place for other reward
    // types.
    engine::Ref<engine::Button> textCloseBtn;
    engine::Ref<engine::Button> imageCloseBtn;
    engine::Ref<engine::Text> imageCloseCount;
    engine::Ref<engine::Button> adRewardBtn;
    engine::Ref<engine::Text> adBtnText;
    engine::Ref<engine::GameObject> multiBg;
    // The area a native ad is attached to; without it none is requested.
    engine::Ref<engine::GameObject> adRect;
    // Active when no welfare points were won; twoRewardListObj is active otherwise, never both.
    engine::Ref<engine::GameObject> oneRewardObj;
    engine::Ref<engine::Text> rewardNum;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::GameObject> twoRewardListObj;
    engine::Ref<engine::GameObject> redRewardObj;
    engine::Ref<engine::Text> redRewardNum;
    engine::Ref<engine::GameObject> fuLiRewardObj;
    engine::Ref<engine::Text> fuLiRewardNum;
    // Shown for a level pass without reward, in place of the icon and number.
    engine::Ref<engine::GameObject> passGameImg;
    engine::Ref<engine::GameObject> guideHand;
    std::string redPacketIcon;  // sprite sources
    std::string goldIcon;

    void Reflect(engine::FieldVisitor& v) override;
};

}  // namespace vumo::cashRedPacket
