#include "platform/PluginCalls.h"

#include <climits>
#include <exception>

#include "engine/android/AndroidJavaObject.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/config/AppConfig.h"
#include "framework/config/GameConfigHelper.h"

namespace VumoGames::Tracking {
namespace {

template <class F>
std::string Guarded(std::string_view what, F&& f) {
    try {
        return f();
    } catch (const std::exception& ex) {
        engine::Log::Error(engine::Str(what, " Error: ", ex.what()));
    } catch (...) {
        engine::Log::Error(engine::Str(what, " Error"));
    }
    return {};
}

}  // namespace

engine::JavaObjectPtr PluginCalls::CurrentActivity() {
    return engine::AndroidJavaClass("com.unity3d.player.UnityPlayer")
        .GetStatic<engine::JavaObjectPtr>("currentActivity");
}

std::string PluginCalls::AndroidId() {
    return Guarded("GetAndroidID", [] {
        auto activity = CurrentActivity();
        if (!activity) return std::string();
        auto resolver = activity->Call<engine::JavaObjectPtr>("getContentResolver");
        return engine::AndroidJavaClass("android.provider.Settings$Secure")
            .CallStatic<std::string>("getString", resolver, "android_id");
    });
}

std::string PluginCalls::Imei() {
    return Guarded("GetIMEI", [] {
        auto activity = CurrentActivity();
        if (!activity) return std::string();
        // Context.TELEPHONY_SERVICE
        auto telephony = activity->Call<engine::JavaObjectPtr>("getSystemService", "phone");
        return telephony ? telephony->Call<std::string>("getDeviceId") : std::string();
    });
}

std::string PluginCalls::Oaid() {
    return Guarded("GetOAID", [] {
        auto activity = CurrentActivity();
        return activity ? activity->Call<std::string>("GetOAID") : std::string();
    });
}

std::string PluginCalls::OsVersion() {
    return Guarded("GetOSVersion", [] {
        return engine::AndroidJavaClass(kGamePlugin).CallStatic<std::string>("GetOSVersion");
    });
}

std::string PluginCalls::DeviceUdid() {
    return engine::AndroidBridge::DeviceId();
}

std::string PluginCalls::PackageId() {
    auto* settings = VumoGames::Config::AppConfig::Instance();
    return settings ? settings->applicationID : std::string();
}

void PluginCalls::ShowNativeTips(const std::string& text, int type) {
    auto config = VumoGames::Config::GameConfigHelper::Instance();
    if (!config || !config->shouldOpenNativeTips()) return;
    Guarded("ShowTips", [&] {
        engine::AndroidJavaClass plugin(kGamePlugin);
        if (auto instance = plugin.CallStatic<engine::JavaObjectPtr>("getInstance"))
            instance->Call("ShowTips", text, type);
        else
            plugin.CallStatic("ShowTips", text, type);
        return std::string();
    });
}

std::string PluginCalls::PrefText(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return {};
    std::string text = engine::PlayerPrefs::GetString(key);
    if (!text.empty()) return text;
    int number = engine::PlayerPrefs::GetInt(key, INT_MIN);
    return number == INT_MIN ? std::string() : std::to_string(number);
}

}  // namespace VumoGames::Tracking
