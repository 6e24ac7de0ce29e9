#include "cashRedPacket/ui/Red2GetADRewardWindowCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vumo::cashRedPacket {

void Red2GetADRewardWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("desc", descRef);
    v.Field("tips", tipsRef);
    v.Field("rewardIcon", rewardIconRef);
    v.Field("redSprite", redSprite);
    v.Field("goldSprite", goldSprite);
}

void Red2GetADRewardWindowCtrl::BindControls() {
    desc = descRef.Get<engine::Text>();
    tips = tipsRef.Get<engine::Text>();
    rewardIcon = rewardIconRef.Get<engine::Image>();
}

}  // namespace vumo::cashRedPacket
