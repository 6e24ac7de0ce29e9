#pragma once
// Counts closed rewarded videos across runs; at the configured counts it tracks the
// registration once and starts the reporting service once.
#include <memory>

#include "framework/config/IGameConfig.h"

namespace VumoGames::Tracking {

class RewardAdCloseHandler {
public:
    static RewardAdCloseHandler& Instance();
    // Start-up: listens for the configuration and starts the reporting service when an earlier
    // run already reached its threshold.
    static void StartUp();
    // Forgets the run's state (a new run in tests).
    static void Reset();

    void Init(const VumoGames::Config::IGameConfig& config);
    void RemoteInit(const VumoGames::Config::IGameConfig& config);
    // After every rewarded-video close.
    void CloseHandler();

    int OpenRewardAdTimes = 0;
    static inline bool trackingIOIsInit = false;
    const VumoGames::Config::IGameConfig* GameConfig() const { return gameConfig.get(); }

private:
    void Configure(const VumoGames::Config::IGameConfig& config);
    void RegistrationCheck();
    void StartCheck();
    void StartReporting();

    std::shared_ptr<const VumoGames::Config::IGameConfig> gameConfig;
    bool nullConfigTold = false;
};

}  // namespace VumoGames::Tracking
