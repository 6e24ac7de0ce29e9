#include "analytics/RewardAdCloseHandler.h"

#include <exception>

#include "analytics/DataTrackingManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/config/AppConfig.h"
#include "framework/config/DefaultGameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/util/GameUtils.h"
#include "platform/PluginCalls.h"

namespace VumoGames::Tracking {
namespace {

using VumoGames::Config::IGameConfig;
using VumoGames::Utils::GameUtils;
namespace Prefs = engine::PlayerPrefs;

constexpr const char* kTrackingRegister = "TrackingRegister";

void Tip(const std::string& text) {
    PluginCalls::ShowNativeTips(text);
    engine::Log::Info(text);
}

bool ManualStart() {
    auto* settings = VumoGames::Config::AppConfig::Instance();
    return settings && settings->trackingIOManualInit;
}

// The configuration events hand over a reference only; the values are kept as they came.
std::shared_ptr<const IGameConfig> Snapshot(const IGameConfig& c) {
    auto copy = std::make_shared<VumoGames::Config::DefaultGameConfig>();
    copy->userLabel = c.getUserLabel();
    copy->labelRatio = c.getLabelRatio();
    copy->adLoadInterval = c.getAdLoadInterval();
    copy->preloadAdBeforeShow = c.shouldPreloadAdBeforeShow();
    copy->preloadAdAfterClose = c.shouldPreloadAdAfterClose();
    copy->preloadBeforeCheck = c.shouldPreLoadBeforeCheck();
    copy->openErrorReport = c.shouldOpenErrorReport();
    copy->openDataTracker = c.shouldOpenDataTracker();
    copy->openQXRDataTracker = c.shouldOpenQXRDataTracker();
    copy->openNativeTips = c.shouldOpenNativeTips();
    copy->openDataTrackerBase = c.shouldOpenDataTrackerBase();
    copy->openDataTrackerProbability = c.shouldOpenDataTrackerProbability();
    copy->openThinkingDataTracker = c.shouldOpenThinkingDataTracker();
    copy->openAH = c.shouldOpenAH();
    copy->openDebugLog = c.shouldOpenDebugLog();
    copy->openManualADLoad = c.shouldOpenADManualLoad();
    copy->showAtadInfoParameters = c.getShowAtadInfoParameters();
    copy->atadInfoParameters = c.getAtadInfoParameters();
    copy->ReenterAdTime = c.getReenterAdTime();
    copy->trackIOInit = c.getTrackIOInit();
    copy->OpenRedTimes = c.getOpenRedTimes();
    return copy;
}

}  // namespace

RewardAdCloseHandler& RewardAdCloseHandler::Instance() {
    static RewardAdCloseHandler handler;
    return handler;
}

void RewardAdCloseHandler::StartUp() {
    VumoGames::Config::GameConfigHelper::SetonRemoteConfigLoadedEvent(
        [](const IGameConfig& config) { Instance().RemoteInit(config); });
    VumoGames::Config::GameConfigHelper::SetonConfigLoadedEvent(
        [](const IGameConfig& config) { Instance().Init(config); });
    if (ManualStart() && Prefs::GetInt(GameUtils::CommonUtils_TRACKIO, 0) == 1)
        Instance().StartReporting();
}

void RewardAdCloseHandler::Reset() {
    Instance() = RewardAdCloseHandler();
    trackingIOIsInit = false;
}

void RewardAdCloseHandler::Init(const IGameConfig& config) {
    try {
        Configure(config);
    } catch (const std::exception& ex) {
        engine::Log::Error(engine::Str("RewardAdCloseHandler Init", ex.what()));
    }
}

void RewardAdCloseHandler::RemoteInit(const IGameConfig& config) {
    try {
        Configure(config);
    } catch (const std::exception& ex) {
        engine::Log::Error(engine::Str("RewardAdCloseHandler RemoteInit", ex.what()));
    }
}

void RewardAdCloseHandler::Configure(const IGameConfig& config) {
    if (config.shouldOpenNativeTips()) Tip("提示开启");
    gameConfig = Snapshot(config);
    nullConfigTold = false;
    OpenRewardAdTimes = Prefs::GetInt(GameUtils::CommonUtils_OpenRewardAdTimes, 0);
    StartCheck();
}

void RewardAdCloseHandler::CloseHandler() {
    if (!gameConfig) {
        // Said once: until a configuration arrives every rewarded close would repeat it.
        if (!nullConfigTold) Tip("GameConfig Error Null");
        nullConfigTold = true;
        return;
    }
    OpenRewardAdTimes = Prefs::GetInt(GameUtils::CommonUtils_OpenRewardAdTimes, 0) + 1;
    Prefs::SetInt(GameUtils::CommonUtils_OpenRewardAdTimes, OpenRewardAdTimes);
    RegistrationCheck();
    StartCheck();
}

void RewardAdCloseHandler::RegistrationCheck() {
    if (OpenRewardAdTimes < gameConfig->getOpenRedTimes()) return;
    if (Prefs::GetInt(kTrackingRegister, 0) != 0) return;
    Prefs::SetInt(kTrackingRegister, 1);
    Tip("===TrackingRegister====");
    DataTrackingManager::trackingRegister();
}

void RewardAdCloseHandler::StartCheck() {
    if (!gameConfig || !ManualStart()) return;
    if (OpenRewardAdTimes < gameConfig->getTrackIOInit()) return;
    if (Prefs::GetInt(GameUtils::CommonUtils_TRACKIO, 0) == 1) return;
    StartReporting();
}

void RewardAdCloseHandler::StartReporting() {
    if (trackingIOIsInit) return;
    trackingIOIsInit = true;
    Tip("===TrackIOInit===");
    Prefs::SetInt(GameUtils::CommonUtils_TRACKIO, 1);
    DataTrackingManager::trackingIOManualInit();
}

}  // namespace VumoGames::Tracking
