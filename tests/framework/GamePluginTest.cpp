// The Android bridge calls through the engine's stand-in: the Java calls made, their results,
// the fallbacks on bridge errors, and identifiers kept out of the log.
#include <memory>
#include <stdexcept>

#include "FrameworkTestEngine.h"
#include "engine/android/AndroidBridge.h"
#include "engine/android/AndroidJavaObject.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/startup/GamePlugin.h"
#include "framework/util/GameUtils.h"

namespace {

using engine::JavaValue;
namespace bridge = engine::AndroidBridge;
using Args = std::vector<JavaValue>;

constexpr const char* kPlugin = "cn.vumo.plugin.GamePlugin";
constexpr const char* kWebView = "cn.vumo.game.android.WebViewPlugin";
constexpr const char* kActivity = "com.unity3d.player.UnityPlayerActivity";

class GamePluginTest : public fwtest::FrameworkTest {
protected:
    GamePluginTest() { VumoGames::Config::GameConfigHelper::Reset(); }
    ~GamePluginTest() override { VumoGames::Config::GameConfigHelper::Reset(); }

    // The plugin classes answer "getInstance" with an object of their own class.
    static void ProvideInstance(const char* className) {
        std::string name = className;
        bridge::RegisterStatic(name, "getInstance", [name](const Args&) {
            return JavaValue(std::make_shared<engine::AndroidJavaObject>(name));
        });
    }
    static std::vector<std::string> CallNames() {
        std::vector<std::string> out;
        for (auto& c : bridge::Calls())
            if (c.method != "<init>") out.push_back(c.className + "." + c.method);
        return out;
    }
};

TEST_F(GamePluginTest, PluginCallsGoThroughTheInstance) {
    ProvideInstance(kPlugin);
    bridge::RegisterInstance(kPlugin, "GetLanguage", [](engine::AndroidJavaObject&, const Args&) {
        return JavaValue("zh");
    });
    bridge::ClearCalls();
    LogCapture log;
    EXPECT_EQ(GamePlugin::GetLanguage(), "zh");
    EXPECT_EQ(CallNames(), (std::vector<std::string>{std::string(kPlugin) + ".getInstance",
                                                     std::string(kPlugin) + ".GetLanguage"}));
    EXPECT_TRUE(log.Contains("language===zh"));
}

TEST_F(GamePluginTest, BridgeErrorsAnswerTheFallbacks) {
    ProvideInstance(kPlugin);
    auto fail = [](engine::AndroidJavaObject&, const Args&) -> JavaValue {
        throw std::runtime_error("java.lang.IllegalStateException");
    };
    for (const char* method : {"GetLanguage", "GetOSVersion", "GetCountry"})
        bridge::RegisterInstance(kPlugin, method, fail);
    LogCapture log;
    EXPECT_EQ(GamePlugin::GetLanguage(), "");
    EXPECT_EQ(GamePlugin::GetCountry(), "");
    EXPECT_FALSE(GamePlugin::GetOSVersion().empty());  // the system's own description
    EXPECT_TRUE(log.Contains("GetLanguage Error"));
    EXPECT_TRUE(log.Contains("GetCountry Error"));
    EXPECT_TRUE(log.Contains("GetOSVersion Error"));
    // No plugin instance at all is an error too.
    bridge::RegisterStatic(kPlugin, "getInstance", {});
    EXPECT_EQ(GamePlugin::GetLanguage(), "");
}

TEST_F(GamePluginTest, WebViewAndCommentPromptReachTheWebViewPlugin) {
    ProvideInstance(kWebView);
    bridge::RegisterInstance(kWebView, "openWebView",
                             [](engine::AndroidJavaObject&, const Args&) { return JavaValue(); });
    bridge::RegisterInstance(kWebView, "ShowComment",
                             [](engine::AndroidJavaObject&, const Args&) { return JavaValue(); });
    bridge::ClearCalls();
    GamePlugin::openWebView("https://example.com/policy", "隐私政策");
    GamePlugin::showUpdatePrompt(true, "t", "d", "u");
    auto calls = bridge::Calls();
    ASSERT_EQ(calls.size(), 6u);  // getInstance, <init>, openWebView, twice
    EXPECT_EQ(calls[2].method, "openWebView");
    EXPECT_EQ(calls[2].args[0].AsString(), "https://example.com/policy");
    EXPECT_EQ(calls[2].args[1].AsString(), "隐私政策");
    EXPECT_EQ(calls[5].method, "ShowComment");
    EXPECT_TRUE(calls[5].args.empty());
}

TEST_F(GamePluginTest, NativeTipsWaitForTheRemoteConfiguration) {
    ProvideInstance(kPlugin);
    bridge::RegisterInstance(kPlugin, "ShowTips",
                             [](engine::AndroidJavaObject&, const Args&) { return JavaValue(); });
    bridge::ClearCalls();
    GamePlugin::ShowTips("网络连接失败!", 1);
    EXPECT_TRUE(CallNames().empty());

    auto config = std::make_shared<VumoGames::Config::GameConfig>();
    config->openNativeTips = false;
    VumoGames::Config::GameConfigHelper::SetGameConfig(config);
    GamePlugin::ShowTips("网络连接失败!", 1);
    EXPECT_TRUE(CallNames().empty());

    auto on = std::make_shared<VumoGames::Config::GameConfig>();
    on->openNativeTips = true;
    VumoGames::Config::GameConfigHelper::SetGameConfig(on);
    GamePlugin::ShowTips("网络连接失败!", 1);
    auto calls = bridge::Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().method, "ShowTips");
    EXPECT_EQ(calls.back().args[0].AsString(), "网络连接失败!");
    EXPECT_EQ(calls.back().args[1].AsInt(), 1);
}

TEST_F(GamePluginTest, IdentifiersAreReadButNeverLogged) {
    const std::string imei = "864209031234567", oaid = "oaid-5f3e9c",
                      context = "android.app.Application";
    bridge::RegisterStatic("android.content.Context", "TELEPHONY_SERVICE",
                           [](const Args&) { return JavaValue("phone"); });
    bridge::RegisterInstance(
        kActivity, "getApplicationContext", [context](engine::AndroidJavaObject&, const Args&) {
            return JavaValue(std::make_shared<engine::AndroidJavaObject>(context));
        });
    bridge::RegisterInstance(
        context, "getSystemService", [](engine::AndroidJavaObject&, const Args& args) {
            if (args.empty() || args[0].AsString() != "phone") return JavaValue();
            return JavaValue(
                std::make_shared<engine::AndroidJavaObject>("android.telephony.TelephonyManager"));
        });
    bridge::RegisterStatic("android.telephony.TelephonyManager", "getDeviceId",
                           [imei](const Args&) { return JavaValue(imei); });
    bridge::RegisterStatic(kActivity, "GetOAID", [oaid](const Args&) { return JavaValue(oaid); });

    LogCapture log;
    EXPECT_EQ(GamePlugin::GetIMEI(), imei);
    EXPECT_EQ(GamePlugin::GetOAID(), oaid);
    std::string androidId = GamePlugin::GetAndroidID();
    EXPECT_EQ(androidId.size(), 16u);
    EXPECT_EQ(DeviceUtils::getDeviceIdfa(), androidId);
    EXPECT_FALSE(DeviceUtils::getDeviceUDID().empty());
    for (auto& line : log.lines) {
        EXPECT_EQ(line.find(imei), std::string::npos) << line;
        EXPECT_EQ(line.find(oaid), std::string::npos) << line;
        EXPECT_EQ(line.find(androidId), std::string::npos) << line;
    }
}

TEST_F(GamePluginTest, MissingContextFailsSoftlyExceptForTheContextItself) {
    LogCapture log;
    EXPECT_EQ(GamePlugin::GetIMEI(), "");
    EXPECT_TRUE(log.Contains("GetIMEI Error"));
    EXPECT_THROW(GamePlugin::getApplicationContext(), std::runtime_error);
    EXPECT_EQ(GamePlugin::screenBoundsWidth(), 720);
    EXPECT_EQ(GamePlugin::screenBoundsHeight(), 1280);
    ui.SetScreenSize({1080, 1920});
    EXPECT_EQ(VumoGames::Utils::GameUtils::screenBoundsWidth(), 1080.f);
    EXPECT_EQ(VumoGames::Utils::GameUtils::screenBoundsHeight(), 1920.f);
}

}  // namespace
