/*
 * Names the fail window's controls for a field visitor, after the fields that the base class maps
 * itself.
 */
#include "game/GameFailWindowCtrl.h"

void GameFailWindowCtrl::Reflect(engine::FieldVisitor& v) {
    GameWindowCtrl::Reflect(v);
    v.Field("btlBtn", btlBtn);
    v.Field("nextBtnText", nextBtnText);
    v.Field("nextBtn", nextBtn);
    v.Field("next", next);
    v.Field("nextLine", nextLine);
    v.Field("text_nextCash", text_nextCash);
    v.Field("native", native);
}
