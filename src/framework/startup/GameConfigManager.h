#pragma once
// The game's use of the configuration loader: starts the load with the address of the app's
// language and hands the chosen configuration to the systems that need it. Those systems are
// reached through hooks they register, so this layer knows none of them.
#include <functional>
#include <string>
#include <vector>

#include "framework/config/GameConfig.h"
#include "framework/runtime/SingletonBehaviour.h"

// Registration points for what a loaded configuration feeds; an unset hook is skipped.
struct GameConfigHooks {
    // The loading bar's configuration step (LoadManager Show/HideLoadType(ConfigLoad)).
    std::function<void()> showConfigLoad;
    std::function<void()> hideConfigLoad;
    // AdManager.InitAd with the configuration's ad sources; only for the first configuration.
    std::function<void(const std::vector<VumoGames::Config::AdConfig>&,
                       const VumoGames::Config::GameConfig&)>
        initAd;
    // RedManager.Init: starts the red-packet module.
    std::function<void(const VumoGames::Config::GameConfig&)> startRedPacket;
    // GameplayConstants: Release, MaxLives, UpdateCpLevelInterval, then CommentPrompt, MaxLives,
    // isOpenWheel, LevelFill, isOpenRedEnvelope, thresholdInterval, probabilityInterval,
    // OpenPreloadADIngoreReady, backVolume, musicVolume.
    std::function<void(const VumoGames::Config::GameConfig&)> copyConstants;
    // GameNetWorkManager.SetUrl with the red-packet server list (the game server draws from it).
    std::function<void(const std::vector<std::string>&)> setServerUrls;
};

class GameConfigManager : public SingletonBehaviour<GameConfigManager> {
public:
    static constexpr const char* timeKey = "Player_First_Time";

    // Set before Init, by the modules that consume the configuration.
    static GameConfigHooks& Hooks();

    bool gameConfigManagerLoadDone = false;  // a configuration was applied or the load failed

    // Loads with the configuration address of the app's language from AppConfig.
    void Init();
    void Init(std::string configURL);

    void OnConfigLoaded(const VumoGames::Config::GameConfig& config);
    void OnThirdCofigLoad(const VumoGames::Config::GameConfig& config);
    void OnConfigLoadedFaild();
    // Starts the red-packet module, switches the log, copies the constants, sets the servers.
    void LoadHandler(const VumoGames::Config::GameConfig& config);

    // Whole days since the first call of this installation (stored under timeKey).
    int GetTimeInterval();
};
