#include "framework/config/RedPacketGameConfig.h"

#include "engine/json/JsonMapper.h"

namespace VumoGames::Config {

void RedPacketGameConfig::Map(engine::JsonMapper& m) {
    DefaultGameConfig::Map(m);
    m("redPacketConfig", redPacketConfig);
}

}  // namespace VumoGames::Config
