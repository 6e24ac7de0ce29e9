#include "framework/config/GameConfig.h"

#include "engine/json/JsonMapper.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/SettingRange.h"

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

void GameConfig::ClampRanges() {
    DefaultGameConfig::ClampRanges();
    redPacketConfig.ClampRanges();
    for (AdConfig& ad : adConfigs) ad.ClampRanges();
    ClampSetting("everyLevelADLimit", everyLevelADLimit, 0, 1000);
    ClampSetting("cpLevelInterval", cpLevelInterval, 0, 1000);
    ClampSetting("cpLevelAdBubble", cpLevelAdBubble, 0, 100000);
    ClampSetting("cpThresholdLevelIntervalMax", cpThresholdLevelIntervalMax, 0, 1000);
    ClampSetting("cpThresholdLevelIntervalMin", cpThresholdLevelIntervalMin, 0, 1000);
    ClampSetting("probabilityInterval", probabilityInterval, 0.f, 1.f);
    ClampSetting("rewardADTipsCount", rewardADTipsCount, 0, 100000);
    ClampSetting("openCommentPromptPercent", openCommentPromptPercent, 0, 100000);
    // At least one life, or no level can ever be played.
    ClampSetting("MaxLives", MaxLives, 1, 100);
    // The watchdog must fire soon enough that a lost reply cannot stall the quiz.
    ClampSetting("SyncGamePase", SyncGamePase, 1, 60);
    ClampSetting("CommentPrompt", CommentPrompt, 0, 1000000);
    ClampSetting("backVolume", backVolume, 0.f, 1.f);
    ClampSetting("musicVolume", musicVolume, 0.f, 1.f);
}

template const GameConfig& GameConfigHelper::GetConfig<GameConfig>();

}  // namespace VumoGames::Config
