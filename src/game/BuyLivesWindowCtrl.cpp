/*
 * Lists the lives shop's buttons and labels for reflection, after the base controller's own
 * fields.
 */
#include "game/BuyLivesWindowCtrl.h"

void BuyLivesWindowCtrl::Reflect(engine::FieldVisitor& v) {
    GameWindowCtrl::Reflect(v);
    v.Field("closeButton", closeButton);
    v.Field("videoButton", videoButton);
    v.Field("goldButton", goldButton);
    v.Field("livesText", livesText);
    v.Field("addText", addText);
}
