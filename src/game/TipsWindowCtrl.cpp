/*
 * Passes the tips window's controls to the visitor by name, after the base class's own fields.
 */
#include "game/TipsWindowCtrl.h"

void TipsWindowCtrl::Reflect(engine::FieldVisitor& v) {
    GameWindowCtrl::Reflect(v);
    v.Field("CloseBtn", CloseBtn);
    v.Field("TipsContents", TipsContents);
    v.Field("Content", Content);
    v.Field("Title", Title);
    v.Field("ReconnectionBtn", ReconnectionBtn);
    v.Field("NextBtn", NextBtn);
}
