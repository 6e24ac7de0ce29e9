/*
 * Hands the two texts, the icon and its two possible sprite sources to the visitor by member name.
 */
#include "cashRedPacket/ui/Red2GetADRewardWindowCtrl.h"

namespace vumo::cashRedPacket {

void Red2GetADRewardWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("desc", desc);
    v.Field("tips", tips);
    v.Field("rewardIcon", rewardIcon);
    v.Field("redSprite", redSprite);
    v.Field("goldSprite", goldSprite);
}

}  // namespace vumo::cashRedPacket
