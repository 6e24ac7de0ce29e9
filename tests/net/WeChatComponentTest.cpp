/*
 * Drives WeChatComponent against a scripted Java plugin and checks both directions of the bridge.
 * Outgoing calls are recorded by AndroidBridge and compared by argument, while answers are sent by
 * name to the component's game object from another thread and handled in the next frame. The
 * fixture keeps the state text of the latest login, because an answer granting a login must return
 * it. The remaining tests cover the duplicate component, login answers that must be refused, and
 * the pay and share results.
 */
#include "net/WeChatComponent.h"

#include <nlohmann/json.hpp>

#include "engine/android/AndroidBridge.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/core/GameObject.h"
#include "net/NetTestSupport.h"

using engine::JavaValue;
namespace AndroidBridge = engine::AndroidBridge;

namespace {

constexpr const char* kPlugin = "cn.vumo.plugin.WeChatPlugin";

class WeChatTest : public nettest::EngineTest {
protected:
    // The bridge is reset first so that calls recorded by an earlier test are not counted. The
    // plugin's methods are registered before the component is added, because creating it already
    // calls the plugin.
    void SetUp() override {
        AndroidBridge::Reset();
        AndroidBridge::RegisterStatic(kPlugin, "getInstance", [](const std::vector<JavaValue>&) {
            return JavaValue(std::make_shared<engine::AndroidJavaObject>(kPlugin));
        });
        AndroidBridge::RegisterStatic(
            kPlugin, "IsWechatInstalled",
            [](const std::vector<JavaValue>&) { return JavaValue(true); });
        // The plugin's login: remembers the state it must echo.
        AndroidBridge::RegisterStatic(kPlugin, "LoginWechat",
                                      [this](const std::vector<JavaValue>& a) {
                                          // Argument 0 is the app id and argument 1 the state. The
                                          // call itself returns nothing; a test sends the login's
                                          // answer separately through PluginSends.
                                          state = a.at(1).AsString();
                                          return JavaValue();
                                      });
        bridge =
            engine::GameObject::Create("GlobalRedPacketManager")->AddComponent<WeChatComponent>();
    }
    void TearDown() override {
        AndroidBridge::Reset();
        EngineTest::TearDown();
    }
    std::vector<AndroidBridge::Call> CallsOf(const std::string& method) const {
        std::vector<AndroidBridge::Call> out;
        for (auto& c : AndroidBridge::Calls())
            if (c.className == kPlugin && c.method == method) out.push_back(c);
        return out;
    }
    // The plugin answers from its own thread, as the Java side does.
    void PluginSends(const std::string& method, const std::string& argument) {
        std::thread([&] {
            AndroidBridge::SendMessage(bridge->WeChatCallObjName, method, argument);
        }).join();
        engine.Step(1.f / 60);
    }
    // Builds the JSON answer of a granted login, the one form in which a code is accepted.
    static std::string Granted(const std::string& code, const std::string& state) {
        return nlohmann::json{{"code", code}, {"state", state}}.dump();
    }

    WeChatComponent* bridge = nullptr;
    std::string state;
};

TEST_F(WeChatTest, CreationRegistersTheAppOnceAndALaterDuplicateGoes) {
    auto init = CallsOf("WechatInit");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].args.at(0).AsString(), nettest::kWeChatAppId);
    EXPECT_EQ(bridge->WeChatCallObjName, "GlobalRedPacketManager");
    EXPECT_TRUE(bridge->isRegisterToWechat);

    // The second component sits on an object of another name in a newly loaded scene. After two
    // frames that object must be gone, while the first component has survived the scene change and
    // the app has not been registered again.
    engine.Scenes().Register("Later", [](engine::Scene&) {
        engine::GameObject::Create("WeChatComponent")->AddComponent<WeChatComponent>();
    });
    engine.Scenes().LoadScene("Later");
    engine.Run(2, 1.f / 60);
    EXPECT_EQ(engine::GameObject::Find("WeChatComponent"), nullptr);
    EXPECT_EQ(WeChatComponent::Instance(), bridge);
    EXPECT_EQ(CallsOf("WechatInit").size(), 1u);
}

TEST_F(WeChatTest, CallsReachThePluginWithTheirArguments) {
    EXPECT_TRUE(bridge->IsWechatInstalled());
    // A login without a callback is allowed.
    bridge->WeChatLogin("zktn", nullptr);
    bridge->WeChatPay("app", "mch", "prepay", "nonce", "1700", "sig");
    bridge->WeChatShare_WebPage(1, "https://x.example", "title", "content",
                                std::string("\x89P", 2));
    bridge->WeChatShare_Image(0, "img", "thumb");
    // Turns recorded arguments into text so that calls mixing integers and strings can be compared
    // in one list; the share calls pass their first argument as an integer.
    auto texts = [](const AndroidBridge::Call& c) {
        std::vector<std::string> out;
        for (auto& a : c.args)
            out.push_back(std::holds_alternative<int>(a) ? std::to_string(a.AsInt())
                                                         : a.AsString());
        return out;
    };
    using V = std::vector<std::string>;
    // The last two arguments name the object and the method that are to receive the answer, a
    // pattern the pay and share calls follow too.
    EXPECT_EQ(texts(CallsOf("LoginWechat").at(0)),
              (V{nettest::kWeChatAppId, state, "GlobalRedPacketManager", "LoginCallback"}));
    EXPECT_EQ(texts(CallsOf("WeChatPayReq").at(0)),
              (V{"app", "mch", "prepay", "nonce", "1700", "sig", "GlobalRedPacketManager",
                 "WechatPayCallback"}));
    EXPECT_EQ(texts(CallsOf("WXShareWebPage").at(0)),
              (V{"1", "https://x.example", "title", "content", std::string("\x89P", 2),
                 "GlobalRedPacketManager", "ShareWebPage_Callback"}));
    EXPECT_EQ(texts(CallsOf("WXShareImage").at(0)),
              (V{"0", "img", "thumb", "GlobalRedPacketManager", "ShareImage_Callback"}));
}

TEST_F(WeChatTest, EachLoginHasItsOwnRandomState) {
    bridge->WeChatLogin("zktn", nullptr);
    std::string first = state;
    bridge->WeChatLogin("zktn", nullptr);
    EXPECT_EQ(first.rfind("zktn", 0), 0u);
    // The given prefix of 4 characters is followed by 32 random ones, 36 in all.
    EXPECT_EQ(first.size(), 4u + 32u);
    EXPECT_NE(first, state);
}

// Refused answers differ in what they leave behind. A wrong state or a bare code is ignored and
// the login goes on waiting, whereas an empty code with the right state ends the login without
// delivering anything. A refusal or a cancel carries no state, yet ends the login and is passed
// on.
TEST_F(WeChatTest, OnlyTheAnswerToThePendingLoginWithACodeIsAccepted) {
    struct Case {
        const char* name;
        bool login;                                             // start a login first
        std::function<std::string(const std::string&)> answer;  // from the pending state
        std::vector<std::string> delivered;
        bool stillPending;
    } cases[] = {
        {"no login pending",
         false,
         [](auto&) { return Granted("SECRET-CODE", "zktnx"); },
         {},
         false},
        {"another login's state",
         true,
         [](auto&) { return Granted("SECRET-CODE", "zktn0"); },
         {},
         true},
        {"a bare code", true, [](auto&) { return std::string("SECRET-CODE"); }, {}, true},
        {"an empty code", true, [](auto& s) { return Granted("", s); }, {}, false},
        {"a refusal",
         true,
         [](auto&) { return std::string(WeChatComponent::kRefused); },
         {WeChatComponent::kRefused},
         false},
        {"a cancel",
         true,
         [](auto&) { return std::string(WeChatComponent::kCancelled); },
         {WeChatComponent::kCancelled},
         false},
        {"the granted login",
         true,
         [](auto& s) { return Granted("SECRET-CODE", s); },
         {"SECRET-CODE"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> callback, listener;
        std::vector<std::thread::id> threads;
        // The listener is separate from the login's own callback, and both must receive exactly
        // the same results.
        int id =
            WeChatComponent::AddLoginListener([&](const std::string& r) { listener.push_back(r); });
        if (c.login)
            bridge->WeChatLogin("zktn", [&](const std::string& r) {
                callback.push_back(r);
                threads.push_back(std::this_thread::get_id());
            });
        // Capturing starts after the login call, so the search for the code covers the handling of
        // the answer.
        LogCapture log;
        PluginSends("LoginCallback", c.answer(state));
        // Removed within the same pass, because the listener refers to a local vector that ends
        // with it.
        WeChatComponent::RemoveLoginListener(id);
        EXPECT_EQ(callback, c.delivered);
        EXPECT_EQ(listener, c.delivered);
        // The answer was sent from another thread, so this shows that it was handed over to the
        // test's thread.
        for (auto t : threads) EXPECT_EQ(t, std::this_thread::get_id());
        EXPECT_EQ(bridge->LoginPending(), c.stillPending);
        EXPECT_FALSE(log.Contains("SECRET-CODE"));
        // Ends a login that is still waiting, so the next case starts with none pending and no
        // stored callback is left referring to this pass's vectors.
        if (bridge->LoginPending()) PluginSends("LoginCallback", WeChatComponent::kCancelled);
    }
}

// Payment text is turned into a number, and text that is no number counts as a failure: "x"
// arrives as -1. Share codes are passed on unchanged, even those for which nothing is logged.
TEST_F(WeChatTest, PayAndShareResultsAreLoggedAndPassedOn) {
    struct Pay {
        const char* text;
        int result;
        const char* line;
    } pays[] = {{"0", 0, "支付成功"},
                {"-1", -1, "支付失败"},
                {"-2", -2, "支付取消"},
                {"x", -1, "支付失败"}};
    for (const auto& p : pays) {
        SCOPED_TRACE(p.text);
        // Empty until the callback runs, so a missing call cannot be mistaken for result 0.
        std::optional<int> got;
        bridge->weChatPayCallback = [&](int r) { got = r; };
        LogCapture log;
        PluginSends("WechatPayCallback", p.text);
        EXPECT_EQ(got, p.result);
        EXPECT_TRUE(log.Contains(p.line));
    }
    struct Share {
        const char* method;
        const char* code;
        const char* line;  // "" when nothing is logged
    } shares[] = {
        {"ShareWebPage_Callback", "ERR_OK", "wx:网页分享成功"},
        {"ShareWebPage_Callback", "ERR_USER_CANCEL", "wx:用户取消分享网页"},
        {"ShareWebPage_Callback", "ERR_SENT_FAILED", ""},
        {"ShareImage_Callback", "ERR_OK", "分享成功"},
        {"ShareImage_Callback", "ERR_AUTH_DENIED", "用户取消分享"},
        {"ShareImage_Callback", "ERR_UNSUPPORT", ""},
    };
    for (const auto& s : shares) {
        SCOPED_TRACE(s.code);
        std::string got;
        // Both callbacks are set with different prefixes, so a result sent to the wrong one shows
        // up in got.
        bridge->weChatShareWebPageCallback = [&](const std::string& code) { got = "web:" + code; };
        bridge->weChatShareImageCallback = [&](const std::string& code) { got = "image:" + code; };
        LogCapture log;
        PluginSends(s.method, s.code);
        EXPECT_EQ(got, std::string(s.method[5] == 'W' ? "web:" : "image:") + s.code);
        if (*s.line) {
            EXPECT_TRUE(log.Contains(s.line));
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

}  // namespace
