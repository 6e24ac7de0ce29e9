/*
 * Passes the ring, the buttons and the icon sources to the visitor by name, after the base class's
 * own fields.
 */
#include "game/WheelWindowCtrl.h"

void WheelWindowCtrl::Reflect(engine::FieldVisitor& v) {
    GameWindowCtrl::Reflect(v);
    v.Field("Wheel", Wheel);
    v.Field("spinBtn", spinBtn);
    v.Field("closeBtn", closeBtn);
    v.Field("redEnvolpeSprite", redEnvolpeSprite);
    v.Field("goldSprite", goldSprite);
    v.Field("moneySprite", moneySprite);
    v.Field("moneysSprite", moneysSprite);
    v.Field("bombSprite", bombSprite);
}
