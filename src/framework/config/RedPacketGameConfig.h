#pragma once
// The common configuration plus the red-packet module's part.
#include "framework/config/DefaultGameConfig.h"
#include "framework/config/RedPacketConfig.h"

namespace VumoGames::Config {

class RedPacketGameConfig : public DefaultGameConfig {
public:
    vumo::cashRedPacket::RedPacketConfig redPacketConfig;

    void Map(engine::JsonMapper& m);
};

}  // namespace VumoGames::Config
