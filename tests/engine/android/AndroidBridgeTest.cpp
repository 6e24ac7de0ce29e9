/*
 * Runs Java calls without a Java machine: AndroidJavaClass and AndroidJavaObject hand each call to
 * AndroidBridge, which records it and answers from a registered handler, a built-in default or an
 * empty value. Answers also come the other way, through a proxy that is invoked directly on the
 * calling thread, or through SendMessage, which waits for the engine's next step. Handlers,
 * recorded calls and the cached device id are shared by the whole process, so the bridge is reset
 * before and after each test.
 */
#include "engine/android/AndroidBridge.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/android/AndroidJavaObject.h"
#include "engine/android/AndroidJavaProxy.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr const char* kPlugin = "cn.vumo.plugin.GamePlugin";

class AndroidBridgeTest : public ::testing::Test {
protected:
    fs::path data = fs::temp_directory_path() / ("songquiz-android-" + std::to_string(::getpid()));
    void SetUp() override {
        // Clears what an earlier run with the same process id may have left, so a stored device id
        // cannot leak into a test.
        fs::remove_all(data);
        InstallResources({.dataDir = data.string()});
        AndroidBridge::Reset();
    }
    void TearDown() override {
        AndroidBridge::Reset();
        // The resources let go of the directory before it is deleted.
        InstallResources({});
        fs::remove_all(data);
    }
};

TEST_F(AndroidBridgeTest, ATestHandlerReplacesTheDefaultUntilReset) {
    AndroidJavaClass plugin(kPlugin);
    // A handler registered for a class and method that already have a built-in answer takes its
    // place. Reset brings the built-in one back.
    AndroidBridge::RegisterStatic(kPlugin, "GetLanguage", [](auto&) { return JavaValue("fr"); });
    EXPECT_EQ(plugin.CallStatic<std::string>("GetLanguage"), "fr");
    AndroidBridge::RegisterInstance("x.Counter", "add", [](AndroidJavaObject& self, auto& args) {
        // The field was never set before the first call and must read as 0 then: 0 + 2 = 2, and
        // the second call makes 2 + 3 = 5. The state lives in the object, not in the handler.
        int sum = self.Field("sum").AsInt() + args.at(0).AsInt();
        self.Set("sum", sum);
        return JavaValue(sum);
    });
    AndroidJavaObject counter("x.Counter");
    counter.Call("add", 2);
    EXPECT_EQ(counter.Call<int>("add", 3), 5);
    EXPECT_EQ(counter.Get<int>("sum"), 5);
    AndroidBridge::Reset();
    EXPECT_NE(plugin.CallStatic<std::string>("GetLanguage"), "fr");
}

TEST_F(AndroidBridgeTest, LocaleComesFromTheEnvironment) {
    struct Case {
        // A filled LC_ALL wins over LANG. The part before "_" is the language, the part after it
        // the country, and anything from "." on is dropped. "C" and no locale at all both mean
        // English without a country.
        const char *lcAll, *lang, *language, *country;
    } cases[] = {{"", "zh_CN.UTF-8", "zh", "CN"}, {"en_US.UTF-8", "zh_CN.UTF-8", "en", "US"},
                 {"", "ja_JP", "ja", "JP"},       {"", "de", "de", ""},
                 {"", "C.UTF-8", "en", ""},       {"", "", "en", ""}};
    // Copied into strings, because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    std::string savedAll = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    std::string savedLang = std::getenv("LANG") ? std::getenv("LANG") : "";
    ::unsetenv("LC_MESSAGES");
    AndroidJavaClass plugin(kPlugin);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        ::setenv("LC_ALL", c.lcAll, 1);
        ::setenv("LANG", c.lang, 1);
        // The variables change on each pass without a Reset, so the bridge must read them at every
        // call and not keep the first answer.
        EXPECT_EQ(plugin.CallStatic<std::string>("GetLanguage"), c.language);
        EXPECT_EQ(plugin.CallStatic<std::string>("GetCountry"), c.country);
    }
    ::setenv("LC_ALL", savedAll.c_str(), 1);
    ::setenv("LANG", savedLang.c_str(), 1);
    EXPECT_TRUE(plugin.CallStatic<std::string>("GetOSVersion").starts_with("Linux "));
}

TEST_F(AndroidBridgeTest, CallsAreRecordedInOrder) {
    AndroidJavaClass plugin(kPlugin);
    plugin.CallStatic("ShowTips", "hello");
    // Making an object is recorded too, as a call named "<init>" with the constructor's arguments.
    // That is why two method calls give three records.
    AndroidJavaObject obj("x.Thing", 7, true);
    obj.Call("Do", 1.5, int64_t(9));
    auto calls = AndroidBridge::Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].className, kPlugin);
    EXPECT_EQ(calls[0].method, "ShowTips");
    EXPECT_TRUE(calls[0].isStatic);
    EXPECT_EQ(calls[0].args.at(0).AsString(), "hello");
    EXPECT_EQ(calls[1].method, "<init>");
    EXPECT_EQ(calls[1].args.at(0).AsInt(), 7);
    EXPECT_TRUE(calls[1].args.at(1).AsBool());
    EXPECT_FALSE(calls[2].isStatic);
    EXPECT_EQ(calls[2].className, "x.Thing");
    EXPECT_EQ(calls[2].args.at(0).AsDouble(), 1.5);
    EXPECT_EQ(calls[2].args.at(1).AsLong(), 9);
    AndroidBridge::ClearCalls();
    EXPECT_TRUE(AndroidBridge::Calls().empty());
}

TEST_F(AndroidBridgeTest, UnknownCallsAnswerDefaultsAndLogNoArguments) {
    LogCapture log;
    AndroidJavaClass unknown("x.Unknown");
    // Without a handler the answer is the empty value of the type asked for: 0, an empty string,
    // null or false.
    EXPECT_EQ(unknown.CallStatic<int>("Count", "secret-id-123"), 0);
    EXPECT_EQ(unknown.CallStatic<std::string>("Name", "secret-id-123"), "");
    EXPECT_EQ(unknown.CallStatic<JavaObjectPtr>("Make"), nullptr);
    EXPECT_FALSE(unknown.GetStatic<bool>("FLAG"));
    AndroidJavaObject obj("x.Unknown");
    EXPECT_EQ(obj.Call<float>("Ratio", "secret-id-123"), 0.f);
    // The log names the class and the method so that a missing handler can be found, but it must
    // leave out the arguments, which may carry identifiers.
    EXPECT_NE(log.All().find("x.Unknown.Count"), std::string::npos);
    EXPECT_NE(log.All().find("x.Unknown.Ratio"), std::string::npos);
    EXPECT_EQ(log.All().find("secret-id-123"), std::string::npos);
    EXPECT_EQ(log.All().find("<init>"), std::string::npos) << "constructing any class is fine";
}

TEST_F(AndroidBridgeTest, DeviceIdIsMadeOnceStoredPrivatelyAndIdentifiersStayEmpty) {
    // The capture starts before the id is made, so the last check covers its creation, its storing
    // and every read.
    LogCapture log;
    auto activity = AndroidJavaClass("com.unity3d.player.UnityPlayer")
                        .GetStatic<JavaObjectPtr>("currentActivity");
    ASSERT_TRUE(activity);
    auto resolver = activity->Call<JavaObjectPtr>("getContentResolver");
    AndroidJavaClass secure("android.provider.Settings$Secure");
    std::string id = secure.CallStatic<std::string>("getString", resolver, "android_id");
    // The id is 16 lower-case hex digits. Asking again must give the same one.
    ASSERT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(secure.CallStatic<std::string>("getString", resolver, "android_id"), id);

    std::string stored;
    std::getline(std::ifstream(data / "device_id"), stored);
    EXPECT_EQ(stored, id);
    struct stat st {};
    ASSERT_EQ(::stat((data / "device_id").c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: only the owner may read and
    // write the file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    AndroidBridge::Reset();  // forgets the cached id: the next run reads the file
    EXPECT_EQ(AndroidBridge::DeviceId(), id);

    auto phone = activity->Call<JavaObjectPtr>("getSystemService", "phone");
    ASSERT_TRUE(phone);
    EXPECT_EQ(phone->Call<std::string>("getDeviceId"), "");
    EXPECT_EQ(activity->Call<std::string>("GetOAID"), "");
    EXPECT_EQ(log.All().find(id), std::string::npos);
}

TEST_F(AndroidBridgeTest, MetaDataComesFromTheSettings) {
    AndroidBridge::SetSetting("CHANNEL", "desktop");
    AndroidJavaClass plugin(kPlugin);
    EXPECT_EQ(plugin.CallStatic<std::string>("getAndroidMetaData", "CHANNEL"), "desktop");
    // A key without a setting gives an empty string, not an error.
    EXPECT_EQ(plugin.CallStatic<std::string>("getAndroidMetaData", "OTHER"), "");
}

struct Listener : AndroidJavaProxy {
    Listener() : AndroidJavaProxy("x.Listener") {}
    // Written on the Java thread and read by the test, hence atomic.
    std::atomic<int> got{0};
    JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& args) override {
        if (method == "onDone") got = args.at(0).AsInt();
        return {};
    }
};

TEST_F(AndroidBridgeTest, ProxiesAreCalledBackFromJavaThreads) {
    std::thread java;
    AndroidBridge::RegisterStatic("x.Sdk", "start", [&](const std::vector<JavaValue>& args) {
        // The lambda keeps its own copy of the proxy, because args is only a reference that ends
        // with the handler's call, while the thread runs on after it.
        auto proxy = args.at(0).AsProxy();
        java = std::thread([proxy] { proxy->Invoke("onDone", {JavaValue(42)}); });
        return JavaValue();
    });
    auto listener = std::make_shared<Listener>();
    AndroidJavaClass("x.Sdk").CallStatic("start", listener);
    // Joining before the check makes sure that the callback has run. No engine step is needed, as
    // a proxy is not put off to the main thread.
    java.join();
    EXPECT_EQ(listener->got, 42);
}

// Notes the thread it is called on along with the argument. Returning false for other methods
// tells the sender that the message was not taken.
struct Receiver : Component {
    std::thread::id thread;
    std::string argument;
    bool OnMessage(std::string_view method, std::string_view arg) override {
        if (method != "OnLogin") return false;
        thread = std::this_thread::get_id();
        argument = arg;
        return true;
    }
};

TEST_F(AndroidBridgeTest, SendMessageFromAnotherThreadIsDeliveredOnTheMainThread) {
    Engine e({.manualClock = true});
    auto* receiver = GameObject::Create("SdkReceiver")->AddComponent<Receiver>();
    e.Step();
    // The thread is joined before the next step, so both messages have been sent by then. The
    // argument must still be empty, which shows that sending only queues them.
    std::thread([] {
        AndroidBridge::SendMessage("SdkReceiver", "OnLogin", "{\"ok\":true}");
        AndroidBridge::SendMessage("NoSuchObject", "OnLogin", "x");
    }).join();
    EXPECT_TRUE(receiver->argument.empty());
    // The capture starts after the sending, so the line about the missing object must come from
    // the delivery: the name is looked up only when the main thread steps.
    LogCapture log;
    e.Step();
    EXPECT_EQ(receiver->argument, "{\"ok\":true}");
    EXPECT_EQ(receiver->thread, std::this_thread::get_id());
    EXPECT_NE(log.All().find("NoSuchObject"), std::string::npos);
}

}  // namespace
