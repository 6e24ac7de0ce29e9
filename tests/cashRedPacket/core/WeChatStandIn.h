#pragma once
// The WeChat plugin as the desktop stand-in answers it: installed, remembers the state of the
// login it was asked for, and sends its result to the receiver object from its own thread.
#include <nlohmann/json.hpp>

#include <string>
#include <thread>
#include <vector>

#include "RedPacketTestSupport.h"
#include "engine/android/AndroidBridge.h"
#include "engine/android/AndroidJavaObject.h"
#include "net/WeChatComponent.h"

namespace rptest {

class WeChatBindingTest : public RedPacketTest {
protected:
    static constexpr const char* kPlugin = "cn.vumo.plugin.WeChatPlugin";

    void SetUp() override {
        RedPacketTest::SetUp();
        namespace bridge = engine::AndroidBridge;
        bridge::Reset();
        bridge::RegisterStatic(kPlugin, "getInstance", [](const std::vector<engine::JavaValue>&) {
            return engine::JavaValue(std::make_shared<engine::AndroidJavaObject>(kPlugin));
        });
        bridge::RegisterStatic(
            kPlugin, "IsWechatInstalled",
            [](const std::vector<engine::JavaValue>&) { return engine::JavaValue(true); });
        bridge::RegisterStatic(kPlugin, "LoginWechat",
                               [this](const std::vector<engine::JavaValue>& a) {
                                   state = a.at(1).AsString();
                                   receiver = a.at(2).AsString();
                                   return engine::JavaValue();
                               });
    }
    void TearDown() override {
        engine::AndroidBridge::Reset();
        RedPacketTest::TearDown();
    }

    // What the bind window does: the login with the state "zktn".
    void StartBinding() { WeChatComponent::Instance()->WeChatLogin("zktn", nullptr); }
    void PluginSends(const std::string& result) {
        std::thread([&] {
            engine::AndroidBridge::SendMessage(receiver, "LoginCallback", result);
        }).join();
        Pump(2);
    }
    static std::string Granted(const std::string& code, const std::string& state) {
        return nlohmann::json{{"code", code}, {"state", state}}.dump();
    }

    std::string state, receiver;
};

}  // namespace rptest
