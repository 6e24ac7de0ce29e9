/*
 * Lists the reward window's controls and sprite names for reflection, after the base controller's
 * own fields.
 */
#include "game/AdBubbleWindowCtrl.h"

void AdBubbleWindowCtrl::Reflect(engine::FieldVisitor& v) {
    GameWindowCtrl::Reflect(v);
    v.Field("CloseBtn", CloseBtn);
    v.Field("AdBtn", AdBtn);
    v.Field("rewardTitle", rewardTitle);
    v.Field("rewardImage", rewardImage);
    v.Field("native", native);
    v.Field("sprites", sprites);
}
