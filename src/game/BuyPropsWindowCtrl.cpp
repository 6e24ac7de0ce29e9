/*
 * Lists num and the hint shop's controls for reflection, after the base controller's fields.
 */
#include "game/BuyPropsWindowCtrl.h"

void BuyPropsWindowCtrl::Reflect(engine::FieldVisitor& v) {
    GameWindowCtrl::Reflect(v);
    v.Field("num", num);
    v.Field("closeButton", closeButton);
    v.Field("videoButton", videoButton);
    v.Field("goldButton", goldButton);
    v.Field("addText", addText);
}
