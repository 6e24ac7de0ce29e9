#include "framework/config/GameConfigHelper.h"

#include <exception>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/resources/Resources.h"

namespace VumoGames::Config {

namespace {

constexpr const char* kLocalConfig = "Configs/GameConfig/GameConfig";

struct State {
    std::shared_ptr<const IGameConfig> instance;
    std::string configText;
    std::vector<GameConfigHelper::Callback> onConfigLoaded, onRemoteConfigLoaded;
};

State& S() {
    static State state;
    return state;
}

void RaiseAll(const std::vector<GameConfigHelper::Callback>& callbacks, const IGameConfig& config) {
    auto copy = callbacks;  // a callback may register another
    for (auto& callback : copy) {
        try {
            callback(config);
        } catch (const std::exception& e) {
            engine::Log::Error(engine::Str("Config loaded callback failed: ", e.what()));
        }
    }
}

// The first configuration of the built-in document, or null.
engine::JsonValue LocalFirstConfig() {
    const std::string& text = GameConfigHelper::GetLocalAdConfigJson();
    if (text.empty()) return {};
    engine::JsonValue first = engine::Json::Parse(text).Get("configs").At(0);
    return first.IsObject() ? first : engine::JsonValue();
}

}  // namespace

std::shared_ptr<const IGameConfig> GameConfigHelper::Instance() {
    return S().instance;
}

void GameConfigHelper::SetGameConfig(std::shared_ptr<const IGameConfig> config) {
    S().instance = std::move(config);
}

void GameConfigHelper::SetonConfigLoadedEvent(Callback callback) {
    if (callback) S().onConfigLoaded.push_back(std::move(callback));
}

void GameConfigHelper::SetonRemoteConfigLoadedEvent(Callback callback) {
    if (callback) S().onRemoteConfigLoaded.push_back(std::move(callback));
}

void GameConfigHelper::RaiseConfigLoaded(const IGameConfig& config) {
    RaiseAll(S().onConfigLoaded, config);
}

void GameConfigHelper::RaiseRemoteConfigLoaded(const IGameConfig& config) {
    RaiseAll(S().onRemoteConfigLoaded, config);
}

const std::string& GameConfigHelper::GetLocalAdConfigJson() {
    // A failed read is not kept, so the loader's retries can still find the resource.
    State& s = S();
    if (s.configText.empty()) {
        if (auto text = engine::Resources::LoadText(kLocalConfig)) s.configText = std::move(*text);
    }
    return s.configText;
}

std::string GameConfigHelper::GetLocalConfig() {
    engine::JsonValue first = LocalFirstConfig();
    return first.IsNull() ? std::string() : first.Dump();
}

std::optional<AdConfig> GameConfigHelper::GetLocalAdConfig() {
    engine::JsonValue ad = LocalFirstConfig().Get("adConfigs").At(0);
    AdConfig config;
    if (!ad.IsObject() || !engine::Json::Read(ad.Dump(), config)) return std::nullopt;
    return config;
}

void GameConfigHelper::Reset() {
    S() = State{};
}

}  // namespace VumoGames::Config
