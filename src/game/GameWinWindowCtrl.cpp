/*
 * Names the win window's controls and drop curve for a field visitor, base fields first.
 */
#include "game/GameWinWindowCtrl.h"

void GameWinWindowCtrl::Reflect(engine::FieldVisitor& v) {
    GameWindowCtrl::Reflect(v);
    v.Field("Next", Next);
    v.Field("Content", Content);
    v.Field("fan", fan);
    v.Field("overEffect", overEffect);
    v.Field("curve", curve);
    v.Field("native", native);
}
