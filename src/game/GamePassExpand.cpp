/*
 * Extends the level pass with the chosen answer, and its reply with the level, list, life and
 * error fields. Each override calls its base first, since the inherited fields are mapped only
 * there.
 */
#include "game/GamePassExpand.h"

namespace GameNet {

CGGamePassExpand::CGGamePassExpand(int maxPassId, int playerLevel, int index)
    : CGMessage(maxPassId, playerLevel), index(index) {}

void CGGamePassExpand::MapFields(engine::JsonMapper& m) {
    CGGamePass::MapFields(m);
    m("index", index);
}

void GCGamePassExpand::Map(engine::JsonMapper& m) {
    GCGamePass::Map(m);
    m("levelId", levelId);
    m("reservePassList", reservePassList);
    m("lifeState", lifeState);
    m("errorCount", errorCount);
}

void RegisterGamePassExpand() {
    vumo::cashRedPacket::ReplyTypeName<GCGamePassExpand>();
}

}  // namespace GameNet
