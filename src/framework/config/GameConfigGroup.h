#pragma once
// The remote configuration document: alternative configurations, each for a share of players.
#include <vector>

#include "engine/json/JsonMapper.h"

namespace VumoGames::Config {

template <class T>
struct GameConfigGroup {
    std::vector<T> configs;
    bool enableConfigLoader = false;  // an external loader may replace the document
    float configLoaderTimeout = 3;    // seconds given to that loader

    void Map(engine::JsonMapper& m) {
        m("configs", configs);
        m("enableConfigLoader", enableConfigLoader);
        m("configLoaderTimeout", configLoaderTimeout);
    }
};

}  // namespace VumoGames::Config
