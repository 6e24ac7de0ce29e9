#pragma once
// Loads the remote configuration document, picks one configuration per player and keeps
// fetching until the remote copy arrives:
//   - a failed fetch, or a document that does not parse or holds no configuration, falls back to
//     the built-in copy at once and the remote one is fetched again every second;
//   - while neither can be read both are tried again every 5 seconds;
//   - the player keeps the configuration whose label is stored under "userLabel", new players
//     are spread by the configurations' percentage ratios, else the first is taken.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/json/JsonMapper.h"
#include "framework/config/CallbackList.h"
#include "framework/config/GameConfigGroup.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/config/IGameConfig.h"
#include "framework/config/SettingRange.h"

namespace VumoGames::Config {

// A hook through which another source may replace the document; the game installs none.
class ThirdPartyConfigLoader {
public:
    virtual ~ThirdPartyConfigLoader() = default;
    virtual std::string getConfig() = 0;
    virtual engine::Routine loadConfig(std::string defaultConfig, float timeout) = 0;
};

// The index chosen for a player: the first whose label equals `label`, else the first whose
// running ratio sum exceeds `draw` (0..99), else 0. `configs` must not be empty.
template <class T>
size_t PickConfigIndex(const std::vector<T>& configs, std::string_view label, int draw) {
    for (size_t i = 0; i < configs.size(); ++i)
        if (configs[i].getUserLabel() == label) return i;
    int sum = 0;
    for (size_t i = 0; i < configs.size(); ++i) {
        sum += configs[i].getLabelRatio();
        if (draw < sum) return i;
    }
    return 0;
}

// The fetch, fallback and retry steps, the same for every configuration type.
class ConfigManagerBase {
public:
    ConfigManagerBase(const ConfigManagerBase&) = delete;
    ConfigManagerBase& operator=(const ConfigManagerBase&) = delete;

    std::string remoteURL;         // {0} the app's version, {1} the time in ms
    bool configLoaded = false;     // a document (remote or built-in) was read and chosen from
    bool remoteLoaded = false;     // the remote document was read and chosen from
    int fetchTimeoutSeconds = 10;  // a host that never answers counts as a failed fetch
    // The label draw, 0..99; replaceable to reproduce a draw.
    std::function<int()> drawPercent;
    bool enableRemoteRetryInEditor = false;  // no effect outside the editor
    void EnableRemoteRetryInEditorMode() { enableRemoteRetryInEditor = true; }

protected:
    ConfigManagerBase();
    virtual ~ConfigManagerBase();

    void StartOn(engine::Component* component, std::string url, ThirdPartyConfigLoader* loader);
    // Parses `text` and chooses from it; true when a configuration was chosen.
    virtual engine::Routine ParseConfig(std::string text, bool& chosen) = 0;
    virtual void RaiseLoaded() = 0;
    virtual void RaiseRemoteLoaded() = 0;
    virtual void RaiseFailed() = 0;
    virtual bool HasConfig() const = 0;
    virtual bool ShouldOpenDebugLog() const = 0;

    // Reads the stored label, picks, stores the chosen label; answers the index.
    template <class T>
    size_t ChooseAndStore(const std::vector<T>& configs) {
        size_t index = PickConfigIndex(configs, StoredLabel(), drawPercent());
        StoreLabel(configs[index].getUserLabel());
        return index;
    }
    static std::string StoredLabel();
    static void StoreLabel(const std::string& label);
    static void LogRoutineCallbackError(const char* what);

    ThirdPartyConfigLoader* configLoader = nullptr;
    engine::Handle<engine::Component> component;

private:
    engine::Routine StartLoad();
    engine::Routine LoadConfig(bool readLocal);
    engine::RoutineHandle routine_;
};

template <class T>
class ConfigManager final : public ConfigManagerBase {
    static_assert(std::is_base_of_v<IGameConfig, T>, "configurations implement IGameConfig");

public:
    using Loaded = std::function<void(const T&)>;

    std::optional<T> config;  // the chosen configuration
    GameConfigGroup<T> configGroup;
    CallbackList<T> OnConfigLoadedEvent;
    CallbackList<> onConfigFailedEvent;
    Loaded onRemoteConfigLoadedEvent = [](const T&) {};

    // The one loader for T, made on first use and kept for the run.
    static ConfigManager& Instance() {
        auto& held = Held();
        if (!held) held = std::make_unique<ConfigManager>(Key{});
        return *held;
    }
    // Drops the loader and its routine (tests, a new engine).
    static void ResetInstance() { Held().reset(); }

    struct Key {};  // only Instance() makes loaders
    explicit ConfigManager(Key) {}

    // Runs the load on `owner`'s routines.
    void Init(engine::Component* owner, std::string url, Loaded onConfigLoaded,
              std::function<void()> onConfigFailed, ThirdPartyConfigLoader* loader,
              Loaded onRemoteConfigLoaded) {
        OnConfigLoadedEvent.Add(std::move(onConfigLoaded));
        if (onConfigFailed) onConfigFailedEvent.Add([f = std::move(onConfigFailed)] { f(); });
        onRemoteConfigLoadedEvent =
            onRemoteConfigLoaded ? std::move(onRemoteConfigLoaded) : Loaded([](const T&) {});
        StartOn(owner, std::move(url), loader);
    }
    void Init(engine::Component* owner, std::string url, Loaded onConfigLoaded,
              std::function<void()> onConfigFailed, ThirdPartyConfigLoader* loader) {
        Init(owner, std::move(url), std::move(onConfigLoaded), std::move(onConfigFailed), loader,
             nullptr);
    }

    // The chosen configuration, or the defaults while none is chosen.
    const T& GetConfig() const {
        static const T defaults;
        return config ? *config : defaults;
    }
    // The configuration this player gets from the current document (which must hold one).
    const T& GetConfigByLabel(std::string_view label) const {
        return configGroup.configs[PickConfigIndex(configGroup.configs, label, drawPercent())];
    }

    int AddConfigLoaded(Loaded callback) { return OnConfigLoadedEvent.Add(std::move(callback)); }
    void RemoveConfigLoaded(int id) { OnConfigLoadedEvent.Remove(id); }
    int AddConfigFailed(std::function<void()> callback) {
        return onConfigFailedEvent.Add([f = std::move(callback)] { f(); });
    }
    void RemoveConfigFailed(int id) { onConfigFailedEvent.Remove(id); }

private:
    static std::unique_ptr<ConfigManager>& Held() {
        static std::unique_ptr<ConfigManager> held;
        return held;
    }

    // Why `text` gives no configuration; null when it gives one.
    static const char* ReadGroup(const std::string& text, GameConfigGroup<T>& group) {
        if (text.empty()) return "empty document";
        if (!engine::Json::Read(text, group)) return "not a configuration document";
        if (group.configs.empty()) return "no configurations in it";
        ClampSetting("configLoaderTimeout", group.configLoaderTimeout, 0.f, 30.f);
        if constexpr (requires(T & c) { c.ClampRanges(); })
            for (T& c : group.configs) c.ClampRanges();
        return nullptr;
    }

    engine::Routine ParseConfig(std::string text, bool& chosen) override;

    void RaiseLoaded() override {
        const T& chosen = *config;
        OnConfigLoadedEvent.ForEach([&](auto& callback) {
            try {
                callback(chosen);
            } catch (const std::exception& e) {
                LogRoutineCallbackError(e.what());
            }
        });
        GameConfigHelper::RaiseConfigLoaded(chosen);
    }
    void RaiseRemoteLoaded() override {
        T chosen = *config;  // a callback must not see a later choice replace it
        GameConfigHelper::SetGameConfig(std::make_shared<const T>(chosen));
        try {
            onRemoteConfigLoadedEvent(chosen);
        } catch (const std::exception& e) {
            LogRoutineCallbackError(e.what());
        }
        GameConfigHelper::RaiseRemoteConfigLoaded(chosen);
    }
    void RaiseFailed() override {
        onConfigFailedEvent.ForEach([](auto& callback) {
            try {
                callback();
            } catch (const std::exception& e) {
                LogRoutineCallbackError(e.what());
            }
        });
    }
    bool HasConfig() const override { return config.has_value(); }
    bool ShouldOpenDebugLog() const override { return config && config->shouldOpenDebugLog(); }
};

// Logs that a document of `size` bytes was not used and why; its text stays out of the log.
void LogUnusedConfig(std::string_view what, size_t size, std::string_view reason);
void LogConfigStep(std::string_view text);

template <class T>
engine::Routine ConfigManager<T>::ParseConfig(std::string text, bool& chosen) {
    chosen = false;
    if (text.empty()) co_return;
    GameConfigGroup<T> group;
    if (const char* reason = ReadGroup(text, group)) {
        // The caller treats this as a failed read and keeps what was chosen before.
        LogUnusedConfig("Config document holds no configuration", text.size(), reason);
        RaiseFailed();
        co_return;
    }
    if (configLoader && group.enableConfigLoader) {
        LogConfigStep("Start load config from thirdparty config loader!");
        co_await configLoader->loadConfig(text, group.configLoaderTimeout);
        std::string other = configLoader->getConfig();
        GameConfigGroup<T> replacement;
        if (const char* reason = ReadGroup(other, replacement))
            LogUnusedConfig("Thirdparty config ignored", other.size(), reason);
        else
            group = std::move(replacement);
    }
    configGroup = std::move(group);
    config = configGroup.configs[ChooseAndStore(configGroup.configs)];
    chosen = true;
}

template <class T>
const T& GameConfigHelper::GetConfig() {
    return ConfigManager<T>::Instance().GetConfig();
}

}  // namespace VumoGames::Config
