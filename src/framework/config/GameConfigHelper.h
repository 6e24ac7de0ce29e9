#pragma once
// Static access to the remote configuration for code that only knows IGameConfig, and to the
// built-in copy of the configuration document ("Configs/GameConfig/GameConfig").
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/config/AdConfig.h"
#include "framework/config/IGameConfig.h"

namespace VumoGames::Config {

class GameConfigHelper {
public:
    using Callback = std::function<void(const IGameConfig&)>;

    // The chosen configuration once the remote document has been read; null before.
    static std::shared_ptr<const IGameConfig> Instance();
    static bool IsRemoteConfigLoaded() { return Instance() != nullptr; }
    template <class T>
    static std::shared_ptr<const T> GetRemoteConfig() {
        return std::dynamic_pointer_cast<const T>(Instance());
    }
    // The loader's current choice (defaults before any); defined in ConfigManager.h.
    template <class T>
    static const T& GetConfig();
    static void SetGameConfig(std::shared_ptr<const IGameConfig> config);

    // Added for code outside the game's own loader; an empty callback is ignored.
    static void SetonConfigLoadedEvent(Callback callback);
    static void SetonRemoteConfigLoadedEvent(Callback callback);
    // Called by the loader; an exception from a callback is logged and the rest still run.
    static void RaiseConfigLoaded(const IGameConfig& config);
    static void RaiseRemoteConfigLoaded(const IGameConfig& config);

    // The built-in document's text, kept once read; "" while it cannot be read.
    static const std::string& GetLocalAdConfigJson();
    // The first configuration of the built-in document as JSON text; "" on any error.
    static std::string GetLocalConfig();
    // The first ad source of that configuration; none on any error.
    static std::optional<AdConfig> GetLocalAdConfig();

    // Forgets the configuration, the callbacks and the kept text (a new run in tests).
    static void Reset();
};

}  // namespace VumoGames::Config
