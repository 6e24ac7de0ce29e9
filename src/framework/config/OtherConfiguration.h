#pragma once
// Record shapes the configuration document may carry beside the configurations.
#include <string>
#include <vector>

#include "engine/json/JsonMapper.h"

namespace VumoGames::Config {

struct ADRewardItem {
    int rewardType = 0;
    int rewardNum = 0;
    float rewardProbability = 0;
    void Map(engine::JsonMapper& m) {
        m("rewardType", rewardType);
        m("rewardNum", rewardNum);
        m("rewardProbability", rewardProbability);
    }
};

struct WheelRewardItem {
    int rewardType = 0;
    float rewardNum = 0;
    std::string rewardDesc;
    void Map(engine::JsonMapper& m) {
        m("rewardType", rewardType);
        m("rewardNum", rewardNum);
        m("rewardDesc", rewardDesc);
    }
};

struct OtherConfiguration {
    std::vector<ADRewardItem> ADReward;
    std::vector<WheelRewardItem> WheelRewards;
    void Map(engine::JsonMapper& m) {
        m("ADReward", ADReward);
        m("WheelRewards", WheelRewards);
    }
};

struct ServerGroup {
    std::vector<std::string> urls;
    void Map(engine::JsonMapper& m) { m("urls", urls); }
};

}  // namespace VumoGames::Config
