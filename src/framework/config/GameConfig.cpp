#include "framework/config/GameConfig.h"

#include "engine/json/JsonMapper.h"
#include "framework/config/ConfigManager.h"

namespace VumoGames::Config {

void GameConfig::Map(engine::JsonMapper& m) {
    RedPacketGameConfig::Map(m);
    m("adConfigs", adConfigs);
    m("adChangeDays", adChangeDays);
    m("everyLevelADLimit", everyLevelADLimit);
    m("cpLevelInterval", cpLevelInterval);
    m("thresholdInterval", thresholdInterval);
    m("probabilityInterval", probabilityInterval);
    m("cpLevelAdBubble", cpLevelAdBubble);
    m("cpThresholdLevelIntervalMax", cpThresholdLevelIntervalMax);
    m("cpThresholdLevelIntervalMin", cpThresholdLevelIntervalMin);
    m("isOpenWheel", isOpenWheel);
    m("isOpenOther", isOpenOther);
    m("isOpenLog", isOpenLog);
    m("isOpenRedTrack", isOpenRedTrack);
    m("isOpenAI", isOpenAI);
    m("isOpenNewAI", isOpenNewAI);
    m("isOpenWallet", isOpenWallet);
    m("rewardADTipsCount", rewardADTipsCount);
    m("openCommentPromptPercent", openCommentPromptPercent);
    m("MaxLives", MaxLives);
    m("LevelFill", LevelFill);
    m("SyncGamePase", SyncGamePase);
    m("CommentPrompt", CommentPrompt);
    m("OpenPreloadADIngoreReady", OpenPreloadADIngoreReady);
    m("Release", Release);
    m("NoMuteAD", NoMuteAD);
    m("OnApplicationFocusMute", OnApplicationFocusMute);
    m("backVolume", backVolume);
    m("musicVolume", musicVolume);
}

template const GameConfig& GameConfigHelper::GetConfig<GameConfig>();

}  // namespace VumoGames::Config
