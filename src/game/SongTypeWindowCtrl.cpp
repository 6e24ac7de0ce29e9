/*
 * Adds the window's own controls to those the base class reflects.
 */
#include "game/SongTypeWindowCtrl.h"

void SongTypeWindowCtrl::Reflect(engine::FieldVisitor& v) {
    GameWindowCtrl::Reflect(v);
    v.Field("CloseBtn", CloseBtn);
    v.Field("Items", Items);
}
