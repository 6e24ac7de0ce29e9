#pragma once
// One ad reward of the configuration's other settings (type, amount, chance). Nothing fills or
// evaluates it yet.
#include "engine/json/JsonMapper.h"

struct ADReward {
    int rewardType = 0;
    int rewardNum = 0;
    float rewardProbability = 0;

    void Map(engine::JsonMapper& m) {
        m("rewardType", rewardType);
        m("rewardNum", rewardNum);
        m("rewardProbability", rewardProbability);
    }
};
