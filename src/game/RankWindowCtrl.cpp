/*
 * Binds the window's controls to their field names, after the base class has bound its own.
 */
#include "game/RankWindowCtrl.h"

void RankWindowCtrl::Reflect(engine::FieldVisitor& v) {
    GameWindowCtrl::Reflect(v);
    v.Field("CloseBtn", CloseBtn);
    v.Field("Rank", Rank);
    v.Field("WeekRank", WeekRank);
    v.Field("RankImage", RankImage);
    v.Field("WeekRankImage", WeekRankImage);
    v.Field("RankSwitch", RankSwitch);
    v.Field("rankItem", rankItem);
    v.Field("shopSv", shopSv);
}
