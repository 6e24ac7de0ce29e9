#pragma once
// The app-update bridge: the Android plugin's own check, and a check of a remote version file
// that prompts for an update. Nothing is downloaded or run here.
#include <string>

#include "engine/android/JavaValue.h"
#include "engine/core/Routine.h"
#include "framework/runtime/SingletonBehaviour.h"

class AppUpdatePlugin : public SingletonBehaviour<AppUpdatePlugin> {
public:
    static constexpr const char* kClass = "cn.vumo.game.android.appupdate.AppUpdatePlugin";

    AppUpdatePlugin();
    static AppUpdatePlugin* GetInstance() { return Instance(); }

    void Init(bool isGooglePlay);
    // The URL is a template: {0} becomes the current UTC time in milliseconds.
    void CheckUpdate(const std::string& updateUrl);
    // Fetches the version file (http or https only) and prompts when it names a newer version.
    engine::Routine CheckIosUpdate(std::string updateUrl);

    // The prompt: the plugin's prompt call, and the update page opened when it is http(s).
    static void ShowUpdatePrompt(bool forceUpdate, const std::string& title,
                                 const std::string& desc, const std::string& url);

private:
    engine::JavaObjectPtr _javaPlugin;
};
