#include "framework/startup/GameConfigManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/config/AppConfig.h"
#include "framework/config/ConfigManager.h"

using VumoGames::Config::AppConfig;
using VumoGames::Config::ConfigManager;
using VumoGames::Config::GameConfig;

GameConfigHooks& GameConfigManager::Hooks() {
    static GameConfigHooks hooks;
    return hooks;
}

void GameConfigManager::Init() {
    std::string url;
    if (const AppConfig* app = AppConfig::Instance())
        if (const auto* localized = app->GetLocalizedConfig()) url = localized->configURL;
    Init(std::move(url));
}

void GameConfigManager::Init(std::string configURL) {
    if (Hooks().showConfigLoad) Hooks().showConfigLoad();
    // The loader outlives this component (it is process-wide), so its callbacks check that the
    // component is still there.
    engine::Handle<GameConfigManager> self(this);
    ConfigManager<GameConfig>::Instance().Init(
        this, std::move(configURL),
        [self](const GameConfig& c) {
            if (self) self->OnConfigLoaded(c);
        },
        [self] {
            if (self) self->OnConfigLoadedFaild();
        },
        nullptr,
        [self](const GameConfig& c) {
            if (self) self->OnThirdCofigLoad(c);
        });
}

void GameConfigManager::OnConfigLoaded(const GameConfig& config) {
    if (Hooks().initAd) Hooks().initAd(config.adConfigs, config);
    gameConfigManagerLoadDone = true;
    LoadHandler(config);
    if (Hooks().hideConfigLoad) Hooks().hideConfigLoad();
}

void GameConfigManager::OnThirdCofigLoad(const GameConfig& config) {
    LoadHandler(config);
    if (Hooks().hideConfigLoad) Hooks().hideConfigLoad();
}

void GameConfigManager::OnConfigLoadedFaild() {
    gameConfigManagerLoadDone = true;
}

void GameConfigManager::LoadHandler(const GameConfig& config) {
    GameConfigHooks& hooks = Hooks();
    if (hooks.startRedPacket) hooks.startRedPacket(config);
    engine::Log::SetEnabled(config.openDebugLog);
    if (hooks.copyConstants) hooks.copyConstants(config);
    if (hooks.setServerUrls) hooks.setServerUrls(config.redPacketConfig.redPacketServerUrl);
}

int GameConfigManager::GetTimeInterval() {
    int64_t now = engine::NowMillis();
    if (!engine::PlayerPrefs::HasKey(timeKey))
        engine::PlayerPrefs::SetString(timeKey, engine::GeneralDateTime(engine::ToLocal(now)));
    engine::DateTime first = engine::ToLocal(now);
    engine::ParseDateTime(engine::PlayerPrefs::GetString(timeKey), first);
    return engine::DaysBetween(engine::FromLocal(first), now);
}
