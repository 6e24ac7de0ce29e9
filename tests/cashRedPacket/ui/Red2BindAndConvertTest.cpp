// The WeChat binding window and the gold conversion window against the fake server: binding
// starts the WeChat login only where WeChat is installed and its result closes the window and
// binds; converting shows what the gold is worth, sends one request per double tap, books both
// balances, and with no gold only toasts.
#include <nlohmann/json.hpp>

#include <thread>

#include "Red2UiTestSupport.h"
#include "cashRedPacket/ui/Red2BindWXWindow.h"
#include "cashRedPacket/ui/Red2ConvertGoldWindow.h"
#include "engine/android/AndroidBridge.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/ui/Text.h"
#include "fakes/RedPacketServer.h"
#include "framework/util/GameUtils.h"
#include "net/WeChatComponent.h"

namespace red2test {
namespace {

using Json = nlohmann::json;

constexpr const char* kKey = "test-sign-key";
constexpr const char* kPackage = "com.test.songquiz";
constexpr const char* kPlugin = "cn.vumo.plugin.WeChatPlugin";
constexpr const char* kConvert = "//b/gold/convert";

class Red2BindAndConvertTest : public Red2UiTest {
protected:
    void SetUp() override {
        // The plugin stand-in is in place before the WeChat component wakes and looks it up.
        engine::AndroidBridge::Reset();
        StandInWeChat();
        Red2UiTest::SetUp();
        ConnectTo(server, kKey, kPackage);
        RedPacketGlobalConfig::tipsHook = [this](const std::string& text) { tips.push_back(text); };
    }
    void TearDown() override {
        RedPacketGlobalConfig::tipsHook = nullptr;
        engine::AndroidBridge::Reset();
        Red2UiTest::TearDown();
    }
    void InstallWeChat(bool value) { installed = value; }
    // The desktop stand-in of the WeChat plugin; `installed` says whether WeChat is there.
    void StandInWeChat() {
        namespace bridge = engine::AndroidBridge;
        bridge::RegisterStatic(kPlugin, "getInstance", [](const std::vector<engine::JavaValue>&) {
            return engine::JavaValue(std::make_shared<engine::AndroidJavaObject>(kPlugin));
        });
        bridge::RegisterStatic(
            kPlugin, "IsWechatInstalled",
            [this](const std::vector<engine::JavaValue>&) { return engine::JavaValue(installed); });
        bridge::RegisterStatic(kPlugin, "LoginWechat",
                               [this](const std::vector<engine::JavaValue>& a) {
                                   ++logins;
                                   state = a.at(1).AsString();
                                   receiver = a.at(2).AsString();
                                   return engine::JavaValue();
                               });
    }
    void PluginSends(const std::string& result) {
        std::thread([&] {
            engine::AndroidBridge::SendMessage(receiver, "LoginCallback", result);
        }).join();
        Step(2);
    }
    bool OpenWindow(const char* name) {
        vumo::uiframework::Windows::Open(name);
        Advance(0.3f);
        return IsOpen(name);
    }
    std::string TextOf(const std::string& window, const std::string& path) {
        auto* text = Get<engine::Text>(window, path);
        return text ? text->text : "<missing>";
    }

    fakes::RedPacketServer server{kKey, kPackage};
    std::vector<std::string> tips;
    int logins = 0;
    bool installed = true;
    std::string state, receiver;
};

TEST_F(Red2BindAndConvertTest, WithWeChatTheLoginStartsAndItsResultClosesTheWindowAndBinds) {
    InstallWeChat(true);
    server.Script("/bind/wechat", {200, Json{{"bindIcon", ""}, {"oldUserId", 0}}.dump(), {}});
    ASSERT_TRUE(OpenWindow("Red2BindWXWindow"));
    ASSERT_TRUE(Tap("Red2BindWXWindow", "Panel/BindBtn"));
    ASSERT_EQ(logins, 1);
    EXPECT_TRUE(state.starts_with("zktn")) << state;
    EXPECT_TRUE(IsOpen("Red2BindWXWindow"));
    PluginSends(Json{{"code", "auth-code"}, {"state", state}}.dump());
    EXPECT_FALSE(IsOpen("Red2BindWXWindow"));
    ASSERT_TRUE(PumpUntil([&] { return server.RequestsTo("/bind/wechat").size() == 1; }));
    EXPECT_EQ(Json::parse(server.RequestsTo("/bind/wechat")[0].body)["code"], "auth-code");
    EXPECT_TRUE(tips.empty());
}

TEST_F(Red2BindAndConvertTest, WithoutWeChatItAsksToInstallItAndStartsNoLogin) {
    InstallWeChat(false);
    ASSERT_TRUE(OpenWindow("Red2BindWXWindow"));
    ASSERT_TRUE(Tap("Red2BindWXWindow", "Panel/BindBtn"));
    Advance(0.3f);
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(TextOf("Red2TipsWindow", "Panel/TipsText"), "请先安装微信");
}

TEST_F(Red2BindAndConvertTest, OnlyWebAddressesOpenAPage) {
    EXPECT_TRUE(Red2BindWXWindow::OpenPage("https://example.invalid/privacy", "隐私政策"));
    EXPECT_TRUE(Red2BindWXWindow::OpenPage("http://example.invalid/terms", "用户协议"));
    EXPECT_FALSE(Red2BindWXWindow::OpenPage("javascript:alert(1)", "隐私政策"));
    EXPECT_FALSE(Red2BindWXWindow::OpenPage("file:///etc/passwd", "用户协议"));
    EXPECT_FALSE(Red2BindWXWindow::OpenPage("", "用户协议"));
}

TEST_F(Red2BindAndConvertTest, ADoubleTapConvertsOnceAndBooksBothBalances) {
    Login().currentGold = 250000;
    Login().currentMoney = 1;
    server.Script(
        kConvert,
        {200,
         Json{{"result", true}, {"currentGold", 0}, {"currentMoney", 3.5}, {"redMoney", 2.5}}
             .dump(),
         std::chrono::milliseconds(100)});
    ASSERT_TRUE(OpenWindow("Red2ConvertGoldWindow"));
    EXPECT_EQ(TextOf("Red2ConvertGoldWindow", "Panel/ShowDesc"),
              "可兑换现金<color=#FF000D>2.5</color>元");
    EXPECT_EQ(TextOf("Red2ConvertGoldWindow", "Panel/ShowTips"), "消耗250000金币");
    ASSERT_TRUE(Tap("Red2ConvertGoldWindow", "Panel/ConvertBtn"));
    engine::GameObject* button = Find("Red2ConvertGoldWindow", "Panel/ConvertBtn");
    ASSERT_NE(button, nullptr);
    runtime->ui().Tap(button);
    ASSERT_TRUE(PumpUntil([&] { return !IsOpen("Red2ConvertGoldWindow"); }));
    EXPECT_EQ(server.RequestsTo(kConvert).size(), 1u);
    EXPECT_EQ(Login().currentGold, 0);
    EXPECT_DOUBLE_EQ(Login().currentMoney, 3.5);
    EXPECT_EQ(tips, std::vector<std::string>{"兑换2.5元"});
    EXPECT_TRUE(server.Rejections().empty());
}

TEST_F(Red2BindAndConvertTest, NoGoldToastsAndSendsNothing) {
    Login().currentGold = 0;
    ASSERT_TRUE(OpenWindow("Red2ConvertGoldWindow"));
    ASSERT_TRUE(Tap("Red2ConvertGoldWindow", "Panel/ConvertBtn"));
    Advance(0.2f);
    EXPECT_EQ(tips, std::vector<std::string>{"金币不足"});
    EXPECT_TRUE(server.RequestsTo(kConvert).empty());
    EXPECT_TRUE(IsOpen("Red2ConvertGoldWindow"));
}

TEST_F(Red2BindAndConvertTest, ANetworkFailureLetsThePlayerConvertAgain) {
    Login().currentGold = 100000;
    server.Script(kConvert, {500, "", {}});
    ASSERT_TRUE(OpenWindow("Red2ConvertGoldWindow"));
    ASSERT_TRUE(Tap("Red2ConvertGoldWindow", "Panel/ConvertBtn"));
    auto* window =
        dynamic_cast<Red2ConvertGoldWindow*>(GameUIManager::Peek()->GetUI("Red2ConvertGoldWindow"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !window->isRequest; }));
    EXPECT_EQ(Login().currentGold, 100000);
    EXPECT_EQ(server.RequestsTo(kConvert).size(), 1u);
}

TEST_F(Red2BindAndConvertTest, AConversionAnsweredAfterTheWindowClosedStillBooksBothBalances) {
    Login().currentGold = 100000;
    Login().currentMoney = 1;
    server.Script(
        kConvert,
        {200,
         Json{{"result", true}, {"currentGold", 0}, {"currentMoney", 2}, {"redMoney", 1}}.dump(),
         std::chrono::milliseconds(200)});
    ASSERT_TRUE(OpenWindow("Red2ConvertGoldWindow"));
    ASSERT_TRUE(Tap("Red2ConvertGoldWindow", "Panel/ConvertBtn"));
    vumo::uiframework::Windows::Close("Red2ConvertGoldWindow");
    ASSERT_TRUE(PumpUntil([&] { return Login().currentGold == 0; }));
    EXPECT_DOUBLE_EQ(Login().currentMoney, 2);
    EXPECT_EQ(server.RequestsTo(kConvert).size(), 1u);
}

}  // namespace
}  // namespace red2test
