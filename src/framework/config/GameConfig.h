#pragma once
// The game's record of the remote configuration: ad sources, ad pacing, lives and the switches
// of the game's features.
#include <vector>

#include "framework/config/AdConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/config/RedPacketGameConfig.h"

namespace VumoGames::Config {

class GameConfig : public RedPacketGameConfig {
public:
    std::vector<AdConfig> adConfigs;  // in order; the first decides splash and re-entry ads
    int adChangeDays = 0;
    int everyLevelADLimit = 5;
    int cpLevelInterval = 3;
    float thresholdInterval = 98;
    float probabilityInterval = 0.5f;
    int cpLevelAdBubble = 3;
    int cpThresholdLevelIntervalMax = 3;
    int cpThresholdLevelIntervalMin = 1;
    bool isOpenWheel = true;
    bool isOpenOther = false;
    bool isOpenLog = false;
    bool isOpenRedTrack = false;
    bool isOpenAI = false;
    bool isOpenNewAI = false;
    bool isOpenWallet = false;
    int rewardADTipsCount = 5;
    int openCommentPromptPercent = 0;
    int MaxLives = 5;
    int LevelFill = 100;
    int SyncGamePase = 5;  // seconds of the game-pass watchdog
    int CommentPrompt = 0;
    bool OpenPreloadADIngoreReady = false;
    bool Release = true;
    bool NoMuteAD = false;
    bool OnApplicationFocusMute = false;
    float backVolume = 0;
    float musicVolume = 1;

    void Map(engine::JsonMapper& m);
    // Brings the intervals, counts and volumes of every part into sane ranges, logging each
    // value it replaces.
    void ClampRanges();
};

// Made once in GameConfig.cpp, so callers need not see the loader's template.
extern template const GameConfig& GameConfigHelper::GetConfig<GameConfig>();

}  // namespace VumoGames::Config
