/*
 * Drives the platform plugins against the recording Android bridge and checks which Java calls
 * come out. The fixture registers handlers that return an object of the wanted class, so later
 * calls on it are recorded under that class name. The version check is a routine that fetches over
 * real HTTP from a local server, so it is pumped frame by frame while real time passes. Pages to
 * open land in a list instead of a browser.
 */
#include <chrono>
#include <thread>

#include "AnalyticsTestSupport.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/core/DateTime.h"
#include "engine/resources/Application.h"
#include "fakes/FakeHttpServer.h"
#include "platform/AppUpdatePlugin.h"
#include "platform/IOSVibratePlugin.h"
#include "platform/Red2AndroidUtils.h"

namespace analyticstest {
namespace {

engine::AndroidBridge::Handler Makes(const std::string& className) {
    // The name is captured by value because the handler is called long after this function
    // returns.
    return [className](const std::vector<engine::JavaValue>&) {
        return engine::JavaValue(std::make_shared<engine::AndroidJavaObject>(className));
    };
}

class NativeBridgesTest : public AnalyticsTest {
protected:
    std::vector<std::string> opened;
    void SetUp() override {
        AnalyticsTest::SetUp();
        engine::AndroidBridge::RegisterStatic(AppUpdatePlugin::kClass, "GetInstance",
                                              Makes(AppUpdatePlugin::kClass));
        engine::AndroidBridge::RegisterStatic("cn.vumo.game.android.WebViewPlugin", "getInstance",
                                              Makes("cn.vumo.game.android.WebViewPlugin"));
        // The handler captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        engine::Application::SetOpenUrlHandler(
            [this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        engine::Application::SetOpenUrlHandler(nullptr);
        AnalyticsTest::TearDown();
    }
    // Runs the version check to its end.
    void Check(const std::string& url) {
        AppUpdatePlugin* plugin = AppUpdatePlugin::GetInstance();
        // The handle is held until the loop is over, then deliberately ignored.
        auto routine = plugin->StartRoutine(plugin->CheckIosUpdate(url));
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // Engine time moves by frames but the reply takes real time, hence the short sleep. After
        // three seconds the loop gives up without failing, and the caller's own checks then show
        // what is missing.
        while (engine->RoutineCount() > 0 && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        (void)routine;
    }
    // Counts from the start of the test, so the expected number grows from one check to the next.
    size_t Prompts() { return CallsOf("cn.vumo.game.android.WebViewPlugin", "ShowComment").size(); }
};

TEST_F(NativeBridgesTest, AndroidCheckFillsTheAddressWithTheTime) {
    engine::SetNowOverride(1700000000123);
    AppUpdatePlugin::GetInstance()->CheckUpdate("https://up.invalid/v.json?t={0}");
    // The real clock is restored before the first assertion, so a failure below cannot leave later
    // tests with a fixed time.
    engine::SetNowOverride(std::nullopt);
    auto calls = CallsOf(AppUpdatePlugin::kClass, "checkUpdate");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0].AsString(), "https://up.invalid/v.json?t=1700000000123");
}

TEST_F(NativeBridgesTest, RemoteVersionFilePromptsOnlyForANewerVersion) {
    const std::string current = engine::Application::version();
    // The lambda takes a copy of the version, as it is kept by the server. Paths other than the
    // two named get the file address.
    fakes::FakeHttpServer server([current](const httplib::Request& req,
                                           const fakes::OrderedHeaders&, httplib::Response& res) {
        if (req.path == "/newer")
            res.set_content(R"({"updateOn":true,"newVersion":"999.1",)"
                            R"("updateURL":"https://store.invalid/app"})",
                            "application/json");
        else if (req.path == "/same")
            res.set_content(R"({"updateOn":true,"newVersion":")" + current + R"("})", "text/plain");
        else
            res.set_content(R"({"updateOn":true,"newVersion":"999","updateURL":"file:///bin/sh"})",
                            "text/plain");
    });

    Check(server.BaseUrl() + "/same");
    EXPECT_EQ(Prompts(), 0u);
    Check(server.BaseUrl() + "/newer");
    EXPECT_EQ(Prompts(), 1u);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.invalid/app"}));
    // "999" counts as newer, so the prompt appears a second time, yet the list of opened pages
    // stays at one.
    Check(server.BaseUrl() + "/script");
    EXPECT_EQ(Prompts(), 2u);
    EXPECT_EQ(opened.size(), 1u) << "only http(s) pages are opened";
}

TEST_F(NativeBridgesTest, UnreachableOrNonWebUpdateFileShowsNothing) {
    const int port = fakes::FakeHttpServer::RefusedPort();
    LogCapture log;
    Check("http://127.0.0.1:" + std::to_string(port) + "/v.json");
    EXPECT_TRUE(log.Contains("fetch update url fail:"));
    // This address never gets as far as a prompt either; the count below covers both checks.
    Check("file:///etc/hostname");
    EXPECT_EQ(Prompts(), 0u);
}

TEST_F(NativeBridgesTest, VibrationIsThrottled) {
    engine::AndroidBridge::RegisterStatic(
        "com.unity3d.player.UnityPlayerActivity", "getSystemService",
        [](const std::vector<engine::JavaValue>& args) {
            // Just the vibrator service is known here; other requests get an empty value.
            if (args.empty() || args[0].AsString() != "vibrator") return engine::JavaValue();
            return engine::JavaValue(
                std::make_shared<engine::AndroidJavaObject>("android.os.Vibrator"));
        });
    // Both are static and would otherwise carry a Java object and a time over from an earlier
    // test.
    IOSVibratePlugin::Vibrator.reset();
    IOSVibratePlugin::lastVibrateTime.reset();
    // Calls at 0, 0.1 and 0.2 seconds: the first goes through at once, and one of the other two is
    // dropped for coming too soon.
    for (int i = 0; i < 3; ++i) {
        IOSVibratePlugin::vibrateShort(30);
        engine->Step(0.1f);
    }
    auto calls = CallsOf("android.os.Vibrator", "vibrate");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[0].AsLong(), 30);
    IOSVibratePlugin::Vibrator.reset();
}

TEST_F(NativeBridgesTest, NativeToastReachesTheBridge) {
    engine::AndroidBridge::RegisterStatic(Red2AndroidUtils::javaClassStr, "getInstance",
                                          Makes(Red2AndroidUtils::javaClassStr));
    Red2AndroidUtils::Instace().ShowTips("观看视频即可获得翻倍奖励", 0);
    auto calls = CallsOf(Red2AndroidUtils::javaClassStr, "ShowTips");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0].AsString(), "观看视频即可获得翻倍奖励");
    EXPECT_EQ(calls[0].args[1].AsInt(), 0);
}

}  // namespace
}  // namespace analyticstest
