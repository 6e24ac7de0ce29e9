/*
 * Hands the controls of both reward layouts, the closing and video buttons and the two icon
 * sources to the visitor by member name.
 */
#include "cashRedPacket/ui/Red2GetCashRewardWindowCtrl.h"

namespace vumo::cashRedPacket {

void Red2GetCashRewardWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("getRewardTipsText", getRewardTipsText);
    v.Field("textCloseBtn", textCloseBtn);
    v.Field("imageCloseBtn", imageCloseBtn);
    v.Field("imageCloseCount", imageCloseCount);
    v.Field("adRewardBtn", adRewardBtn);
    v.Field("adBtnText", adBtnText);
    v.Field("multiBg", multiBg);
    v.Field("adRect", adRect);
    v.Field("oneRewardObj", oneRewardObj);
    v.Field("rewardNum", rewardNum);
    v.Field("rewardIcon", rewardIcon);
    v.Field("twoRewardListObj", twoRewardListObj);
    v.Field("redRewardObj", redRewardObj);
    v.Field("redRewardNum", redRewardNum);
    v.Field("fuLiRewardObj", fuLiRewardObj);
    v.Field("fuLiRewardNum", fuLiRewardNum);
    v.Field("passGameImg", passGameImg);
    v.Field("guideHand", guideHand);
    // The two sprite sources are plain strings, not references: FillReward assigns one of them to
    // rewardIcon's sprite, by bonusType.
    v.Field("redPacketIcon", redPacketIcon);
    v.Field("goldIcon", goldIcon);
}

}  // namespace vumo::cashRedPacket
