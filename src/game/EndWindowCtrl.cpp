/*
 * Lists the end letter's controls for reflection, after the base controller's fields.
 */
#include "game/EndWindowCtrl.h"

void EndWindowCtrl::Reflect(engine::FieldVisitor& v) {
    GameWindowCtrl::Reflect(v);
    v.Field("ContinueBtn", ContinueBtn);
    v.Field("Article", Article);
    v.Field("Content", Content);
}
