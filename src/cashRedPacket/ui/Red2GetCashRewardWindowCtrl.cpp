#include "cashRedPacket/ui/Red2GetCashRewardWindowCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

void Red2GetCashRewardWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("getRewardTipsText", getRewardTipsTextRef);
    v.Field("textCloseBtn", textCloseBtnRef);
    v.Field("imageCloseBtn", imageCloseBtnRef);
    v.Field("imageCloseCount", imageCloseCountRef);
    v.Field("adRewardBtn", adRewardBtnRef);
    v.Field("adBtnText", adBtnTextRef);
    v.Field("multiBg", multiBgRef);
    v.Field("adRect", adRectRef);
    v.Field("redPacketIcon", redPacketIcon);
    v.Field("goldIcon", goldIcon);
    v.Field("oneRewardObj", oneRewardObjRef);
    v.Field("rewardNum", rewardNumRef);
    v.Field("rewardIcon", rewardIconRef);
    v.Field("twoRewardListObj", twoRewardListObjRef);
    v.Field("redRewardObj", redRewardObjRef);
    v.Field("redRewardNum", redRewardNumRef);
    v.Field("fuLiRewardObj", fuLiRewardObjRef);
    v.Field("fuLiRewardNum", fuLiRewardNumRef);
    v.Field("passGameImg", passGameImgRef);
    v.Field("guideHand", guideHandRef);
}

void Red2GetCashRewardWindowCtrl::BindControls() {
    getRewardTipsText = getRewardTipsTextRef.Get<engine::Text>();
    textCloseBtn = textCloseBtnRef.Get<engine::Button>();
    imageCloseBtn = imageCloseBtnRef.Get<engine::Button>();
    imageCloseCount = imageCloseCountRef.Get<engine::Text>();
    adRewardBtn = adRewardBtnRef.Get<engine::Button>();
    adBtnText = adBtnTextRef.Get<engine::Text>();
    multiBg = multiBgRef.Get();
    adRect = adRectRef.Get();
    oneRewardObj = oneRewardObjRef.Get();
    rewardNum = rewardNumRef.Get<engine::Text>();
    rewardIcon = rewardIconRef.Get<engine::Image>();
    twoRewardListObj = twoRewardListObjRef.Get();
    redRewardObj = redRewardObjRef.Get();
    redRewardNum = redRewardNumRef.Get<engine::Text>();
    fuLiRewardObj = fuLiRewardObjRef.Get();
    fuLiRewardNum = fuLiRewardNumRef.Get<engine::Text>();
    passGameImg = passGameImgRef.Get();
    guideHand = guideHandRef.Get();
}

}  // namespace vumo::cashRedPacket
