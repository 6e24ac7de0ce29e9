#include "game/GamePassExpand.h"

#include <mutex>

#include "framework/GameUtils.h"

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
    static std::once_flag once;
    std::call_once(once, [] {
        VumoGames::Utils::GameUtils::RegisterClass<GCGamePassExpand, vumo::cashRedPacket::GCBase>();
    });
}

}  // namespace GameNet
