#pragma once
// Game-wide values and switches: built-in defaults that the configuration loader partly
// overwrites once the remote configuration has arrived, and the few operations around them
// (network test, sound switches, level-end ad pacing, once-only tracking events). Main thread
// only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/ui/FEvent.h"

namespace VumoGames::Config {
class GameConfig;
}

namespace GameBrisko::Game::Common {

// Once-only tracking steps; the name is both the event name and the preference of its mark.
enum class TrackIOExpand { Whatch_Reward_1, Whatch_Reward_2, Game_Pass_3, Game_Pass_5, Open_Cash };
std::string_view TrackIOExpandName(TrackIOExpand key);

// Every value of GameplayConstants with its default, written once; Reset() assigns a fresh
// record.
struct GameplayValues {
    int64_t UserId = -1;
    int LevelReward = 20;
    int levelMax = 190;
    int levelNum = 5490;
    int levelGoldNum = 0;
    int CommonUse = 5560;
    int FamesNum = 33;
    float EndGamePopupDelay = 1;
    float TimeAwardSpecialCandiesAsync = 1;
    bool isOpenRedEnvelope = false;
    bool isOpenWheel = false;
    bool isOpenOther = false;
    int MaxLives = 10;
    int livesRefillCost = 300;
    int timeToNextLife = 300;
    int Life = 1;
    int initialCoins = 1000;
    int PropsInit = 1;
    int TipsPropsCost = 300;
    std::string TipsKey = "num_boosters_Tips";
    std::string PetKey = "Pet_Unlock_";
    float probabilityInterval = 0.8f;
    float thresholdInterval = 300;
    int currCPTime = 0;
    int cpLevelInterval = 0;
    bool nextLevel = false;
    int hitcountdown = 3;
    bool IsExam = false;
    int ExamCount = 3;
    int progressMax = 21;
    int TotalTime = 260;
    int AddTime = 30;
    bool Release = true;
    int OnlineRewardCount = 5;
    int OpenRankInterval = 5;
    int CommentPrompt = 0;
    bool OpenPreloadADIngoreReady = false;
    int LevelFill = 0;
    float musicVolume = 1;
    float backVolume = 0;
    bool isConfigLoad = false;
    bool isNetworkLoad = false;
    bool isSongLoad = false;
};

class GameplayConstants {
public:
    using Values = GameplayValues;
    static inline Values values;
    // The values by their own names.
    static inline int64_t& UserId = values.UserId;
    static inline int& LevelReward = values.LevelReward;
    static inline int& levelMax = values.levelMax;
    static inline int& levelNum = values.levelNum;
    static inline int& levelGoldNum = values.levelGoldNum;
    static inline int& CommonUse = values.CommonUse;
    static inline int& FamesNum = values.FamesNum;
    static inline float& EndGamePopupDelay = values.EndGamePopupDelay;
    static inline float& TimeAwardSpecialCandiesAsync = values.TimeAwardSpecialCandiesAsync;
    static inline bool& isOpenRedEnvelope = values.isOpenRedEnvelope;
    static inline bool& isOpenWheel = values.isOpenWheel;
    static inline bool& isOpenOther = values.isOpenOther;
    static inline int& MaxLives = values.MaxLives;
    static inline int& livesRefillCost = values.livesRefillCost;
    static inline int& timeToNextLife = values.timeToNextLife;
    static inline int& Life = values.Life;
    static inline int& initialCoins = values.initialCoins;
    static inline int& PropsInit = values.PropsInit;
    static inline int& TipsPropsCost = values.TipsPropsCost;
    static inline std::string& TipsKey = values.TipsKey;
    static inline std::string& PetKey = values.PetKey;
    static inline float& probabilityInterval = values.probabilityInterval;
    static inline float& thresholdInterval = values.thresholdInterval;
    static inline int& currCPTime = values.currCPTime;
    static inline int& cpLevelInterval = values.cpLevelInterval;
    static inline bool& nextLevel = values.nextLevel;
    static inline int& hitcountdown = values.hitcountdown;
    static inline bool& IsExam = values.IsExam;
    static inline int& ExamCount = values.ExamCount;
    static inline int& progressMax = values.progressMax;
    static inline int& TotalTime = values.TotalTime;
    static inline int& AddTime = values.AddTime;
    static inline bool& Release = values.Release;
    static inline int& OnlineRewardCount = values.OnlineRewardCount;
    static inline int& OpenRankInterval = values.OpenRankInterval;
    static inline int& CommentPrompt = values.CommentPrompt;
    static inline bool& OpenPreloadADIngoreReady = values.OpenPreloadADIngoreReady;
    static inline int& LevelFill = values.LevelFill;
    static inline float& musicVolume = values.musicVolume;
    static inline float& backVolume = values.backVolume;
    static inline bool& isConfigLoad = values.isConfigLoad;
    static inline bool& isNetworkLoad = values.isNetworkLoad;
    static inline bool& isSongLoad = values.isSongLoad;

    // Every value back to its default (a new run in tests).
    static void Reset();

    // Carrier data or a local network.
    static bool NetWorkCheck();
    // 0 "经典老歌", 1 "KTV热曲", 2 "热门歌曲", 3 "网络歌曲", else "".
    static std::string GetSongTypeName(int type);
    // The level-end ad pacing; `call` runs at once or when the ad closes.
    static void CPADCount(std::function<void()> call);
    static void UpdateCpLevelInterval();
    static void UpdateCpLevelInterval(const VumoGames::Config::GameConfig& config);
    static void preloadADIngoreReady();
    static void AVAudioSession(bool state);
    static void GlobalSoundState(bool state);
    static void GlobalBackgroundMusicState(bool state);
    static void GlobalSongState(bool state);
    // What the two song switches above tell the song player (the level controller listens
    // while it lives): the volume switch, and pause (true) or resume.
    static inline vumo::uiframework::FEvent<bool> SongVolumeEvent, SongPauseEvent;
    static void TrackRedLog(const std::string& eventName);
    static void TrackIOExpand(TrackIOExpand key, bool isNew,
                              const std::map<std::string, std::string>& parameters = {});

    // What the configuration loader copies once the remote configuration has loaded, in its
    // order; registered as GameConfigManager's copyConstants hook by InstallConfigHook().
    static void CopyFromConfig(const VumoGames::Config::GameConfig& config);
    static void InstallConfigHook();

    // The random draw of CPADCount (0..1); replaceable to reproduce a draw.
    static inline std::function<float()> random01;
};

}  // namespace GameBrisko::Game::Common
