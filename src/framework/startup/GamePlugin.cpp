#include "framework/startup/GamePlugin.h"

#include <sys/utsname.h>

#include <exception>
#include <stdexcept>

#include "engine/android/AndroidBridge.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/UIService.h"
#include "framework/config/GameConfigHelper.h"

using engine::AndroidJavaClass;
using engine::JavaObjectPtr;

namespace {

JavaObjectPtr Required(JavaObjectPtr object, const char* what) {
    if (!object) throw std::runtime_error(engine::Str("no ", what));
    return object;
}

JavaObjectPtr PluginInstance(const char* className) {
    return Required(AndroidJavaClass(className).CallStatic<JavaObjectPtr>("getInstance"),
                    className);
}

JavaObjectPtr CurrentActivity() {
    return Required(
        AndroidJavaClass(GamePlugin::kUnityPlayer).GetStatic<JavaObjectPtr>("currentActivity"),
        "current activity");
}

std::string AndroidId() {
    JavaObjectPtr resolver =
        Required(CurrentActivity()->Call<JavaObjectPtr>("getContentResolver"), "content resolver");
    return AndroidJavaClass("android.provider.Settings$Secure")
        .CallStatic<std::string>("getString", resolver, "android_id");
}

// Runs a bridge call; on failure logs "<name> Error" with the reason and answers `fallback`.
template <class F>
std::string Guarded(const char* name, F&& call, std::string fallback = {}) {
    try {
        return call();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str(name, " Error ", e.what()));
    } catch (...) {
        engine::Log::Error(engine::Str(name, " Error"));
    }
    return fallback;
}

std::string SystemDescription() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return engine::Str(u.sysname, " ", u.release);
}

}  // namespace

void GamePlugin::showCommentPrompt() {
    Guarded("showCommentPrompt", [] {
        PluginInstance(kWebViewPlugin)->Call("ShowComment");
        return std::string();
    });
}

void GamePlugin::showUpdatePrompt(bool, const std::string&, const std::string&,
                                  const std::string&) {
    showCommentPrompt();
}

void GamePlugin::openWebView(const std::string& url, const std::string& title) {
    Guarded("openWebView", [&] {
        PluginInstance(kWebViewPlugin)->Call("openWebView", url, title);
        return std::string();
    });
}

std::string GamePlugin::GetLanguage() {
    return Guarded("GetLanguage", [] {
        auto language = PluginInstance(kGamePlugin)->Call<std::string>("GetLanguage");
        engine::Log::Info(engine::Str("language===", language));
        return language;
    });
}

std::string GamePlugin::GetOSVersion() {
    return Guarded(
        "GetOSVersion",
        [] {
            auto version = PluginInstance(kGamePlugin)->Call<std::string>("GetOSVersion");
            engine::Log::Info(engine::Str("OSVersion===", version));
            return version;
        },
        SystemDescription());
}

std::string GamePlugin::GetCountry() {
    return Guarded("GetCountry", [] {
        auto country = PluginInstance(kGamePlugin)->Call<std::string>("GetCountry");
        engine::Log::Info(engine::Str("Country===", country));
        return country;
    });
}

std::string GamePlugin::getAndroidMetaData(const std::string& key) {
    // Meta-data carries vendor keys, so values stay out of the log.
    return Guarded("getAndroidMetaData", [&] {
        return AndroidJavaClass(kGamePlugin).CallStatic<std::string>("getAndroidMetaData", key);
    });
}

void GamePlugin::ShowTips(const std::string& text, int type) {
    auto config = VumoGames::Config::GameConfigHelper::Instance();
    if (!config || !config->shouldOpenNativeTips()) return;
    Guarded("ShowTips", [&] {
        PluginInstance(kGamePlugin)->Call("ShowTips", text, type);
        return std::string();
    });
}

std::string GamePlugin::GetOAID() {
    return Guarded("GetOAID", [] { return CurrentActivity()->Call<std::string>("GetOAID"); });
}

std::string GamePlugin::GetAndroidID() {
    return Guarded("GetAndroidID", [] { return AndroidId(); });
}

std::string GamePlugin::GetIMEI() {
    return Guarded("GetIMEI", [] {
        auto service =
            AndroidJavaClass("android.content.Context").GetStatic<std::string>("TELEPHONY_SERVICE");
        JavaObjectPtr telephony =
            Required(getApplicationContext()->Call<JavaObjectPtr>("getSystemService", service),
                     "telephony service");
        return telephony->Call<std::string>("getDeviceId");
    });
}

JavaObjectPtr GamePlugin::getApplicationContext() {
    return Required(CurrentActivity()->Call<JavaObjectPtr>("getApplicationContext"),
                    "application context");
}

int GamePlugin::screenBoundsWidth() {
    engine::UIService* ui = engine::UIService::Find();
    return ui ? int(ui->screenSize().x) : 0;
}

int GamePlugin::screenBoundsHeight() {
    engine::UIService* ui = engine::UIService::Find();
    return ui ? int(ui->screenSize().y) : 0;
}

std::string DeviceUtils::getDeviceUDID() {
    return engine::AndroidBridge::DeviceId();
}

std::string DeviceUtils::getDeviceIdfa() {
    return AndroidId();
}
