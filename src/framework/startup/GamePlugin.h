#pragma once
// The game's calls to Android and the maker's Java plugins, through the engine's Java bridge.
// Calls that can fail log the failure and answer their fallback; only getApplicationContext
// lets the error reach the caller. Device identifiers are never logged.
#include <string>

#include "engine/android/JavaValue.h"

class GamePlugin {
public:
    static constexpr const char* kGamePlugin = "cn.vumo.plugin.GamePlugin";
    static constexpr const char* kWebViewPlugin = "cn.vumo.game.android.WebViewPlugin";
    static constexpr const char* kUnityPlayer = "com.unity3d.player.UnityPlayer";

    static void showCommentPrompt();
    // Shows the store-review prompt like showCommentPrompt; the arguments are not used.
    static void showUpdatePrompt(bool force, const std::string& title,
                                 const std::string& description, const std::string& url);
    static void openWebView(const std::string& url, const std::string& title);
    static std::string GetLanguage();
    static std::string GetOSVersion();
    static std::string GetCountry();
    static std::string getAndroidMetaData(const std::string& key);
    // Only once the remote configuration has arrived and turns native tips on.
    static void ShowTips(const std::string& text, int type);
    static std::string GetOAID();
    static std::string GetAndroidID();
    static std::string GetIMEI();
    // Throws std::runtime_error when there is no context.
    static engine::JavaObjectPtr getApplicationContext();
    static int screenBoundsWidth();
    static int screenBoundsHeight();
    static std::string GetIdfv() { return {}; }
    static void AVAudioSession(int /*state*/) {}
};

class DeviceUtils {
public:
    // The engine's device identifier.
    static std::string getDeviceUDID();
    // The Android id; bridge errors reach the caller.
    static std::string getDeviceIdfa();
};
