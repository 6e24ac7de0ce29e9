#pragma once
// Song categories, badge kinds and the timed-reward record of the song mode.
#include <string>

// Display names come from GameplayConstants::GetSongTypeName.
enum class SongType { OLD_SONG = 0, MAINLAND_SONG = 1, HONG_KONG_SONG = 2, NETWORK_HOT = 3 };

enum class RedTipsType { Wheel = 0, Online = 1 };

struct Reward {
    int type = 0;  // the timed-reward kind
    float timeToClaimReward = 0;
    int reward = 0;
    std::string sprite;
};
