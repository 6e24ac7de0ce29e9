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

namespace VumoGames::Config {
class GameConfig;
}

namespace GameBrisko::Game::Common {

// Once-only tracking steps; the name is both the event name and the preference of its mark.
enum class TrackIOExpand { Whatch_Reward_1, Whatch_Reward_2, Game_Pass_3, Game_Pass_5, Open_Cash };
std::string_view TrackIOExpandName(TrackIOExpand key);

class GameplayConstants {
public:
    static inline int64_t UserId = -1;
    static inline int LevelReward = 20;
    static inline int levelMax = 190;
    static inline int levelNum = 5490;
    static inline int levelGoldNum = 0;
    static inline int CommonUse = 5560;
    static inline int FamesNum = 33;
    static inline float EndGamePopupDelay = 1;
    static inline float TimeAwardSpecialCandiesAsync = 1;
    static inline bool isOpenRedEnvelope = false;
    static inline bool isOpenWheel = false;
    static inline bool isOpenOther = false;
    static inline int MaxLives = 10;
    static inline int livesRefillCost = 300;
    static inline int timeToNextLife = 300;
    static inline int Life = 1;
    static inline int initialCoins = 1000;
    static inline int PropsInit = 1;
    static inline int TipsPropsCost = 300;
    static inline std::string TipsKey = "num_boosters_Tips";
    static inline std::string PetKey = "Pet_Unlock_";
    static inline float probabilityInterval = 0.8f;
    static inline float thresholdInterval = 300;
    static inline int currCPTime = 0;
    static inline int cpLevelInterval = 0;
    static inline bool nextLevel = false;
    static inline int hitcountdown = 3;
    static inline bool IsExam = false;
    static inline int ExamCount = 3;
    static inline int progressMax = 21;
    static inline int TotalTime = 260;
    static inline int AddTime = 30;
    static inline bool Release = true;
    static inline int OnlineRewardCount = 5;
    static inline int OpenRankInterval = 5;
    static inline int CommentPrompt = 0;
    static inline bool OpenPreloadADIngoreReady = false;
    static inline int LevelFill = 0;
    static inline float musicVolume = 1;
    static inline float backVolume = 0;
    static inline bool isConfigLoad = false;
    static inline bool isNetworkLoad = false;
    static inline bool isSongLoad = false;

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
