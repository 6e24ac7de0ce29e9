#pragma once
// Controls of the cash reward pop-up. A controller runs the window's close countdown, so the
// countdown ends with the layout.
#include <string>

#include "engine/core/Handle.h"
#include "framework/ui/UICtrlBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace vumo::cashRedPacket {

class Red2GetCashRewardWindowCtrl : public vumo::uiframework::UICtrlBase {
public:
    engine::ObjectRef getRewardTipsTextRef, textCloseBtnRef, imageCloseBtnRef, imageCloseCountRef,
        adRewardBtnRef, adBtnTextRef, multiBgRef, adRectRef, oneRewardObjRef, rewardNumRef,
        rewardIconRef, twoRewardListObjRef, redRewardObjRef, redRewardNumRef, fuLiRewardObjRef,
        fuLiRewardNumRef, passGameImgRef, guideHandRef;

    engine::Handle<engine::Text> getRewardTipsText;
    engine::Handle<engine::Button> textCloseBtn;
    engine::Handle<engine::Button> imageCloseBtn;
    engine::Handle<engine::Text> imageCloseCount;
    engine::Handle<engine::Button> adRewardBtn;
    engine::Handle<engine::Text> adBtnText;
    engine::Handle<engine::GameObject> multiBg;
    engine::Handle<engine::GameObject> adRect;
    std::string redPacketIcon;  // sprite sources
    std::string goldIcon;
    engine::Handle<engine::GameObject> oneRewardObj;
    engine::Handle<engine::Text> rewardNum;
    engine::Handle<engine::Image> rewardIcon;
    engine::Handle<engine::GameObject> twoRewardListObj;
    engine::Handle<engine::GameObject> redRewardObj;
    engine::Handle<engine::Text> redRewardNum;
    engine::Handle<engine::GameObject> fuLiRewardObj;
    engine::Handle<engine::Text> fuLiRewardNum;
    engine::Handle<engine::GameObject> passGameImg;
    engine::Handle<engine::GameObject> guideHand;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void BindControls() override;
};

}  // namespace vumo::cashRedPacket
