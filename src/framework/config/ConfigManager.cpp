/*
 * Runs the type-independent half of configuration loading as a coroutine on a component. StartLoad
 * works in two phases: it first repeats LoadConfig with the built-in fallback until something is
 * chosen, then repeats it without the fallback until the remote document is in. LoadConfig reports
 * back only through configLoaded and remoteLoaded, and the derived class parses, chooses and
 * raises the callbacks through the virtual methods. A first fetch that succeeds sets both flags,
 * so the second phase is skipped and both callbacks run in turn.
 */
#include "framework/config/ConfigManager.h"

#include <random>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Application.h"
#include "engine/web/WebRequest.h"

namespace VumoGames::Config {

namespace {

constexpr const char* kUserLabel = "userLabel";

int RandomPercent() {
    return engine::Random::Range(0, 99);
}

}  // namespace

void LogConfigText(std::string_view prefix, std::string_view text, bool error) {
    engine::Log::Write(error ? engine::LogLevel::Error : engine::LogLevel::Info,
                       engine::Str(prefix, text));
}

ConfigManagerBase::ConfigManagerBase() : drawPercent(RandomPercent) {}

ConfigManagerBase::~ConfigManagerBase() {
    // The routine runs on this loader's state; it must not outlive it.
    if (auto* owner = component.Get()) owner->StopRoutine(routine_);
}

void ConfigManagerBase::StartOn(engine::Component* owner, std::string url,
                                ThirdPartyConfigLoader* loader) {
    // The loader, component and address are stored before the routine starts, because its steps
    // read them. Without an owner nothing is started and neither flag changes.
    configLoader = loader;
    component = engine::Handle<engine::Component>(owner);
    remoteURL = std::move(url);
    if (!owner) {
        engine::Log::Error("Config load needs a component to run on");
        return;
    }
    routine_ = owner->StartRoutine(StartLoad(), "ConfigManager.StartLoad");
}

std::string ConfigManagerBase::StoredLabel() {
    std::string label = engine::PlayerPrefs::GetString(kUserLabel);
    engine::Log::Info(engine::Str("UserLabel:", label));
    return label;
}

void ConfigManagerBase::StoreLabel(const std::string& label) {
    engine::PlayerPrefs::SetString(kUserLabel, label);
    engine::Log::Info(engine::Str("UserLabel:", label));
}

void ConfigManagerBase::LogRoutineCallbackError(const char* what) {
    engine::Log::Error(engine::Str("Config loaded callback failed: ", what));
}

engine::Routine ConfigManagerBase::StartLoad() {
    engine::Log::Info("Start Load Config!");
    while (!configLoaded) {
        co_await LoadConfig(true);
        if (!configLoaded) co_await engine::WaitSeconds{5};
    }
    engine::Log::Info("Config Loaded!");
    if (HasConfig()) {
        RaiseLoaded();
        // The switch is applied after the callbacks, so errors they throw are still logged under
        // the previous setting.
        engine::Log::SetEnabled(ShouldOpenDebugLog());
    }
    if (!remoteLoaded) {
        if (remoteURL.empty()) {
            // Nothing could ever arrive; the built-in copy stays for the run.
            engine::Log::Info("No remote config address: the built-in config stays");
            co_return;
        }
        engine::Log::Info("Start Load Remote Config!");
        while (!remoteLoaded) {
            // Passing false keeps the built-in choice in force while the remote document is
            // retried.
            co_await LoadConfig(false);
            if (!remoteLoaded) co_await engine::WaitSeconds{1};
        }
        engine::Log::Info("Remote Config Loaded!");
    }
    // Reached only with remoteLoaded set, which means ParseConfig has stored a choice for the
    // callbacks to use. The debug log switch is then read again, since the remote document may
    // have changed it.
    RaiseRemoteLoaded();
    engine::Log::SetEnabled(ShouldOpenDebugLog());
}

engine::Routine ConfigManagerBase::LoadConfig(bool readLocal) {
    engine::Log::Info(engine::Str("Load Config. ReadLocal=", readLocal));
    std::string error;
    if (remoteURL.empty()) {
        engine::Log::Info("No remote config address");
    } else {
        // The address is built anew for each attempt, so the time in it moves on: "cfg_{0}?t={1}"
        // with version 1.2 at 5000 ms becomes "cfg_1.2?t=5000".
        std::string url =
            engine::Format(remoteURL, engine::Application::version(), engine::NowMillis());
        engine::Log::Info(engine::Str("config url:", url));
        auto request = engine::WebRequest::Get(url);
        request->timeoutSeconds = fetchTimeoutSeconds;
        request->SetOwner(engine::Handle<const engine::Object>(component.Get()));
        request->Send();
        co_await *request;
        // A successful reply with an empty body counts as a failure; it carries no error text of
        // its own, so one is supplied below.
        if (request->result() == engine::WebResult::Success && !request->text().empty()) {
            bool chosen = false;
            co_await ParseConfig(request->text(), chosen);
            if (chosen) {
                configLoaded = true;
                remoteLoaded = true;
                co_return;
            }
            error = "the remote config document holds no usable configuration";
        } else {
            error = request->error().empty() ? "empty config body" : request->error();
            engine::Log::Info(engine::Str("error:", error));
            engine::Log::Info(engine::Str("text:", request->text()));
        }
    }
    if (!error.empty()) engine::Log::Error(engine::Str(error, ", readLocal:", readLocal));
    // A remote-only attempt ends here with configLoaded untouched, so the configuration already in
    // use stays.
    if (!readLocal) co_return;

    const std::string& local = GameConfigHelper::GetLocalAdConfigJson();
    if (local.empty()) {
        engine::Log::Error(engine::Str("load config fail! ", error));
        // Leaving the flag false makes StartLoad wait and try again, so the failure callbacks can
        // run once per round.
        configLoaded = false;
        RaiseFailed();
        co_return;
    }
    bool chosen = false;
    co_await ParseConfig(local, chosen);
    // A built-in copy that does not parse leaves nothing chosen: retried with the remote one.
    configLoaded = chosen;
    if (chosen) engine::Log::Info("use local gameconfig!");
}

}  // namespace VumoGames::Config
