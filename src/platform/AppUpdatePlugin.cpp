/*
 * Checks for app updates in two separate ways: the Java plugin is given a time-stamped address, or
 * a small JSON file is fetched and its version compared with the running one. The second way goes
 * from CheckIosUpdate through IosUpdateConfig to ShowUpdatePrompt, and a failed step is logged and
 * ends the check. The plugin object is fetched once in the constructor and may be null, in which
 * case Init and CheckUpdate do nothing.
 */
#include "platform/AppUpdatePlugin.h"

#include <exception>

#include "engine/android/AndroidJavaObject.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/resources/Application.h"
#include "engine/web/WebRequest.h"
#include "framework/util/GameUtils.h"
#include "platform/IosUpdateConfig.h"
#include "platform/PluginCalls.h"

namespace {

constexpr int64_t kMaxUpdateFileBytes = 64 * 1024;
constexpr int kFetchTimeoutSeconds = 10;

bool IsWebUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

void IosUpdateConfig::Map(engine::JsonMapper& m) {
    m("updateOn", updateOn);
    m("newVersion", newVersion);
    m("updateTitle", updateTitle);
    m("updateDesc", updateDesc);
    m("forceUpdate", forceUpdate);
    m("updateURL", updateURL);
}

AppUpdatePlugin::AppUpdatePlugin() {
    // Keeps a Java failure from escaping the constructor; the plugin pointer then stays null.
    try {
        _javaPlugin =
            engine::AndroidJavaClass(kClass).CallStatic<engine::JavaObjectPtr>("GetInstance");
    } catch (const std::exception& ex) {
        engine::Log::Error(engine::Str("AppUpdatePlugin: ", ex.what()));
    }
}

void AppUpdatePlugin::Init(bool isGooglePlay) {
    if (_javaPlugin)
        _javaPlugin->Call("init", VumoGames::Tracking::PluginCalls::CurrentActivity(),
                          isGooglePlay);
}

void AppUpdatePlugin::CheckUpdate(const std::string& updateUrl) {
    std::string url = engine::Format(updateUrl, engine::NowMillis());
    if (_javaPlugin) _javaPlugin->Call("checkUpdate", url);
}

engine::Routine AppUpdatePlugin::CheckIosUpdate(std::string updateUrl) {
    engine::Log::Info(engine::Str("update url:", updateUrl));
    if (!IsWebUrl(updateUrl)) {
        engine::Log::Warning("fetch update url fail: only http and https addresses are fetched");
        co_return;
    }
    auto request = engine::WebRequest::Get(updateUrl);
    request->timeoutSeconds = kFetchTimeoutSeconds;
    // Set before Send, like the time-out, to bound the reply at 65536 bytes.
    request->maxBytes = kMaxUpdateFileBytes;
    request->SetOwner(this);
    request->Send();
    co_await *request;
    if (request->result() != engine::WebResult::Success) {
        engine::Log::Warning(engine::Str("fetch update url fail:", request->error()));
        co_return;
    }
    engine::Log::Info(request->text());
    IosUpdateConfig config;
    if (!engine::Json::Read(request->text(), config)) {
        engine::Log::Error("update file parse error");
        co_return;
    }
    const std::string& current = engine::Application::version();
    // Both conditions are needed: the file must switch updates on and name a strictly newer
    // version, so a comparison result of 0 prompts nothing.
    if (config.updateOn &&
        VumoGames::Utils::GameUtils::compareVersion(config.newVersion, current) > 0) {
        engine::Log::Info(
            engine::Str("found update: oldVersion:", current, ", newVersion:", config.newVersion));
        ShowUpdatePrompt(config.forceUpdate, config.updateTitle, config.updateDesc,
                         config.updateURL);
    }
}

void AppUpdatePlugin::ShowUpdatePrompt(bool, const std::string&, const std::string&,
                                       const std::string& url) {
    // The plugin call has its own try block, so when it throws a standard exception the update
    // page below can still open.
    try {
        engine::AndroidJavaClass webView("cn.vumo.game.android.WebViewPlugin");
        if (auto instance = webView.CallStatic<engine::JavaObjectPtr>("getInstance"))
            instance->Call("ShowComment");
    } catch (const std::exception& ex) {
        engine::Log::Error(engine::Str("showUpdatePrompt: ", ex.what()));
    }
    if (url.empty()) return;
    // The address comes from the fetched file, so its scheme is checked before the system is asked
    // to open it.
    if (!IsWebUrl(url)) {
        engine::Log::Warning("update page refused: not an http or https address");
        return;
    }
    engine::Application::OpenURL(url);
}
