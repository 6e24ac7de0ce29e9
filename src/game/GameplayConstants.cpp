/*
 * Holds the operations around the shared game values. The loader calls CopyFromConfig through the
 * installed hook, which overwrites part of the defaults; the ad pacing, preload and other code
 * then read the result. CPADCount keeps its count in the same record and refreshes its own
 * interval after each ad attempt. The sound switches reach the song player only through events, so
 * they need no pointer to it.
 */
#include "game/GameplayConstants.h"

#include <exception>
#include <random>

#include "ads/AdManager.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/ui/RedEnvelopeManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/web/Network.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/startup/GameConfigManager.h"
#include "framework/startup/GamePlugin.h"
#include "game/GameplayCalls.h"

namespace GameBrisko::Game::Common {

using VumoGames::Config::GameConfig;

namespace {

const GameConfig& CurrentConfig() {
    return VumoGames::Config::GameConfigHelper::GetConfig<GameConfig>();
}

// A replacement set in random01 takes precedence, which makes the ad choice repeatable.
float Draw01() {
    if (GameplayConstants::random01) return GameplayConstants::random01();
    return float(engine::Random::Value01());
}

}  // namespace

// These strings double as saved preference keys, so changing one makes a step already marked count
// as new.
std::string_view TrackIOExpandName(TrackIOExpand key) {
    switch (key) {
        case TrackIOExpand::Whatch_Reward_1:
            return "Whatch_Reward_1";
        case TrackIOExpand::Whatch_Reward_2:
            return "Whatch_Reward_2";
        case TrackIOExpand::Game_Pass_3:
            return "Game_Pass_3";
        case TrackIOExpand::Game_Pass_5:
            return "Game_Pass_5";
        case TrackIOExpand::Open_Cash:
            return "Open_Cash";
    }
    return {};
}

// Assigning into the existing record keeps the named references valid, as they are bound to its
// fields. The random source lies outside the record and is cleared separately; event listeners
// stay.
void GameplayConstants::Reset() {
    values = Values{};
    random01 = nullptr;
}

bool GameplayConstants::NetWorkCheck() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

std::string GameplayConstants::GetSongTypeName(int type) {
    switch (type) {
        case 0:
            return "经典老歌";
        case 1:
            return "KTV热曲";
        case 2:
            return "热门歌曲";
        case 3:
            return "网络歌曲";
        default:
            return {};
    }
}

// With an interval of 3, two calls just run `call` and the third tries an ad. If one shows, the
// count restarts at 0; if not, it stays at 3 and the next call tries again, provided the interval
// is unchanged. The default interval of 0 tries on the first call.
void GameplayConstants::CPADCount(std::function<void()> call) {
    ++currCPTime;
    if (currCPTime < cpLevelInterval) {
        if (call) call();
        return;
    }
    float money = vumo::cashRedPacket::RedEnvelopeManager::GetPlayerMoney();
    // At a probability of 0.8 a draw of 0.85 picks a rewarded ad and 0.5 an interstitial. Below
    // the money threshold no draw is made.
    bool rewarded = money >= thresholdInterval && Draw01() > probabilityInterval;
    bool shown = GameplayCalls::ShowAd("OverLevel", rewarded, call);
    if (shown)
        currCPTime = 0;
    else if (call)
        call();
    engine::Log::Info("IntervalSHow");
    UpdateCpLevelInterval();
}

void GameplayConstants::UpdateCpLevelInterval() {
    UpdateCpLevelInterval(CurrentConfig());
}

// Money below the threshold selects the longer-named Max setting; money equal to it already
// selects Min.
void GameplayConstants::UpdateCpLevelInterval(const GameConfig& config) {
    float money = vumo::cashRedPacket::CGBase::GetPlayerMoney();
    cpLevelInterval = money < thresholdInterval ? config.cpThresholdLevelIntervalMax
                                                : config.cpThresholdLevelIntervalMin;
}

void GameplayConstants::preloadADIngoreReady() {
    if (!OpenPreloadADIngoreReady) return;
    auto* ads = VumoGames::ad::AdManager::Instance();
    if (!ads) return;
    try {
        ads->preloadADIngoreReady();
    } catch (...) {
        engine::Log::Error("==preloadADIngoreReady===Error");
        throw;
    }
}

// NoMuteAD blocks only the switch to silence. Turning sound back on always passes, so the sound
// can't get stuck off through that setting.
void GameplayConstants::AVAudioSession(bool state) {
    if (!state && CurrentConfig().NoMuteAD) return;
    GlobalSoundState(state);
    GamePlugin::AVAudioSession(state ? 1 : 0);
}

void GameplayConstants::GlobalSoundState(bool state) {
    if (auto* music = BackgroundMusic::Instance()) music->SetVolume(state);
    SongVolumeEvent.BroadCastEvent(state);
}

void GameplayConstants::GlobalBackgroundMusicState(bool state) {
    if (auto* music = BackgroundMusic::Instance()) music->SetMute(!state);
}

// The event carries "paused", the opposite of state: GlobalSongState(true) sends false, which
// resumes.
void GameplayConstants::GlobalSongState(bool state) {
    SongPauseEvent.BroadCastEvent(!state);
}

// A std::exception is logged and passed on, so callers must expect it; TrackIOExpand below
// swallows its errors instead.
void GameplayConstants::TrackRedLog(const std::string& eventName) {
    if (!CurrentConfig().isOpenRedTrack) return;
    try {
        GameplayCalls::Track(eventName);
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str("TrackRedLog ", eventName, ": ", e.what()));
        throw;
    }
}

// With isNew the mark is saved before the event is sent, so each step is tried once at most.
// Without it the event goes out on every call, and the mark is neither read nor set.
void GameplayConstants::TrackIOExpand(Common::TrackIOExpand key, bool isNew,
                                      const std::map<std::string, std::string>& parameters) {
    std::string name(TrackIOExpandName(key));
    try {
        if (isNew) {
            if (engine::PlayerPrefs::GetInt(name) == 1) return;
            engine::PlayerPrefs::SetInt(name, 1);
        }
        GameplayCalls::Track(name, parameters);
    } catch (...) {
        engine::Log::Error("=========trackMLPError============");
    }
}

// Values not listed here keep what they had, whether a default or a later change.
void GameplayConstants::CopyFromConfig(const GameConfig& config) {
    Release = config.Release;
    MaxLives = config.MaxLives;
    UpdateCpLevelInterval(config);
    CommentPrompt = config.CommentPrompt;
    MaxLives = config.MaxLives;
    isOpenWheel = config.isOpenWheel;
    LevelFill = config.LevelFill;
    isOpenRedEnvelope = config.redPacketConfig.isOpenRedEnvelope;
    thresholdInterval = config.thresholdInterval;
    probabilityInterval = config.probabilityInterval;
    OpenPreloadADIngoreReady = config.OpenPreloadADIngoreReady;
    backVolume = config.backVolume;
    musicVolume = config.musicVolume;
}

// Stores the function only; nothing is copied until the loader calls the hook.
void GameplayConstants::InstallConfigHook() {
    GameConfigManager::Hooks().copyConstants = &CopyFromConfig;
}

}  // namespace GameBrisko::Game::Common
