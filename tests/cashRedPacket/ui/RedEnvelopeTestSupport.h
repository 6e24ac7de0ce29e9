#pragma once
// Shared set-up of the strategy-"A" envelope tests: the whole engine headless on the manual
// clock, the fake red-packet server with the test signing key, the module started as the host
// starts it (manager, envelope, configuration), a recording host listener whose "open" gate
// opens the packet at once, and helpers to step time, tap the envelope's controls and type.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketCoreComponents.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketListener.h"
#include "cashRedPacket/core/RedPacketNetworkManager.h"
#include "cashRedPacket/core/RedPointCounts.h"
#include "cashRedPacket/ui/Red1LanguageLocalizationManager.h"
#include "cashRedPacket/ui/RedEnvelopeManager.h"
#include "cashRedPacket/ui/RedPacketUiComponents.h"
#include "engine/android/AndroidBridge.h"
#include "engine/android/JavaValue.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonMapper.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "fakes/RedPacketServer.h"
#include "framework/config/AppConfig.h"
#include "framework/startup/FrameworkComponents.h"
#include "support/QuietRedPacketListener.h"

namespace envelopetest {

using namespace vumo::cashRedPacket;
using Json = nlohmann::json;

inline constexpr const char* kSignKey = "envelope-test-key";
inline constexpr const char* kPackage = "com.test.envelope";
inline constexpr int kPlayerId = 7300;

class EnvelopeHost : public testsupport::QuietRedPacketListener {
public:
    std::vector<std::string> calls;
    bool openAtOnce = true;  // the host's gate (an ad) passes at once

    int Count(const std::string& call) const {
        return int(std::count(calls.begin(), calls.end(), call));
    }
    void onOpen() override {
        calls.push_back("onOpen");
        if (RedEnvelopeManager* envelope = RedEnvelopeManager::Instance(); envelope && openAtOnce)
            envelope->OpenRedPacket();
    }
    void onInitSuccess(GCBase*) override { calls.push_back("onInitSuccess"); }
    void onRedPacketOpenCount() override { calls.push_back("onRedPacketOpenCount"); }
    void onRedPacketCloseCount() override { calls.push_back("onRedPacketCloseCount"); }
    void onShowWaitOpen() override { calls.push_back("onShowWaitOpen"); }
    void onCloseWaitOpen() override { calls.push_back("onCloseWaitOpen"); }
};

inline std::string LoginRecord(double sumCash, bool hasRedPacket = false, int cashLimit = 0) {
    return Json{{"id", kPlayerId},
                {"hasRedPacket", hasRedPacket},
                {"sumCash", sumCash},
                {"surplusTurntableNum", 3},
                {"cashLimit", cashLimit}}
        .dump();
}

inline std::string CashReply(const std::string& redMoney, double sumCash,
                             bool hasRedPacket = false) {
    return Json{{"redMoney", redMoney},
                {"sumCash", sumCash},
                {"hasRedPacket", hasRedPacket},
                {"isIndulge", false}}
        .dump();
}

inline std::string LookAd(bool has) {
    return Json{{"hasRedPacket", has}}.dump();
}

class RedEnvelopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("envelope-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "overlay/Configs");
        std::ofstream(dir / "overlay/Configs/AppConfig.json") << Json{
            {"applicationID", kPackage},
            {"channelID", "test"},
            {"vumoMd5Key", kSignKey}}.dump();
        runtime = std::make_unique<engine::Runtime>(
            engine::RuntimeOptions{.headless = true,
                                   .manualClock = true,
                                   .dataDir = (dir / "data").string(),
                                   .overlayDir = (dir / "overlay").string(),
                                   .assetsDir = {}});
        ReloadAppConfig();
        ResetModule();
        // A Chinese device, unless a test says otherwise.
        engine::AndroidBridge::RegisterStatic(
            "cn.vumo.plugin.GamePlugin", "GetLanguage",
            [this](auto&) { return engine::JavaValue(language); });
        Red1LanguageLocalizationManager::systemLanguageHook = [this] { return language; };
        RegisterFrameworkComponents();
        RegisterRedPacketCoreComponents();
        RegisterRedPacketUiComponents();
        RedPacketGlobalConfig::tipsHook = [this](const std::string& t) { toasts.push_back(t); };
        host.config.isOpenRedEnvelope = true;
        host.config.redPacketServerUrl = {red.BaseUrl()};
        host.config.firstRedPacketInterval = 15;
        host.config.getRedPacketFailInterval = 30;
        host.config.getRedPacketSuccessInterval = 50;
        host.config.getRedPacketWaitInterval = 20;
    }

    void TearDown() override {
        RedPacketGlobalConfig::tipsHook = nullptr;
        runtime.reset();
        ResetModule();
        engine::AndroidBridge::Reset();
        Red1LanguageLocalizationManager::systemLanguageHook = nullptr;
        std::filesystem::remove_all(dir);
    }

    static void ReloadAppConfig() {
        using VumoGames::Config::AppConfig;
        AppConfig* app = AppConfig::Instance();
        auto text = engine::Resources::LoadText("Configs/AppConfig");
        if (!app || !text) return;
        AppConfig fresh;
        if (!engine::Json::Read(*text, fresh)) return;
        fresh.init();
        *app = std::move(fresh);
    }

    static void ResetModule() {
        engine::PlayerPrefs::DeleteAll();
        RedPacketGlobalConfig::Reset();
        RedPacketNetworkManager::messsageBuffer().Clear();
        GCInitModel::Reset();
        GCRegister::Instance.reset();
        GCLogin::Instance.reset();
        RedPointCounts::Reset();
        RedEnvelopeManager::isShow = false;
    }

    // The module as the host starts it, registering as strategy "A" with `record`.
    RedEnvelopeManager& Start(const std::string& record) {
        red.ScriptRegister("A", record);
        GlobalRedPacketManager::Init();
        envelope = RedEnvelopeManager::Create();
        EXPECT_NE(envelope, nullptr);
        RedPacketGlobalConfig::InitConfig(&host);
        EXPECT_TRUE(PumpUntil([this] { return envelope->isLoginSuccess; })) << Rejections();
        Step(2);
        return *envelope;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Step(1.f / 60);
    }
    void Advance(float seconds) { Step(int(seconds * 60 + 0.5f)); }
    // Frames with a short real pause each, so the loopback server can answer.
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    void Pump(int frames) {
        PumpUntil([] { return false; }, frames);
    }
    // Waits until `path` has had `count` requests.
    bool Sent(const std::string& path, size_t count) {
        return PumpUntil([&] { return red.RequestsTo(path).size() >= count; });
    }

    engine::GameObject* Find(const std::string& path) const {
        return envelope ? envelope->gameObject().FindChild(path) : nullptr;
    }
    bool Active(const std::string& path) const {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        engine::GameObject* go = Find(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none: " + path + ">";
    }
    // Taps a control of the envelope once the panel animations are over.
    bool Tap(const std::string& path) {
        Advance(0.6f);
        engine::GameObject* go = Find(path);
        if (!go || !runtime->ui().Tap(go)) return false;
        Step(2);
        return true;
    }
    void Type(const std::string& path, const std::string& text) {
        engine::GameObject* go = Find(path);
        auto* field = go ? go->GetComponent<engine::InputField>() : nullptr;
        ASSERT_NE(field, nullptr) << path;
        field->SetText(text);
    }
    std::string Rejections() const {
        std::string all;
        for (const auto& r : red.Rejections()) all += r + "; ";
        return all;
    }
    Json Body(const std::string& path, size_t i = 0) const {
        return Json::parse(red.RequestsTo(path).at(i).body);
    }

    std::filesystem::path dir;
    fakes::RedPacketServer red{kSignKey, kPackage};
    std::unique_ptr<engine::Runtime> runtime;
    EnvelopeHost host;
    RedEnvelopeManager* envelope = nullptr;
    std::vector<std::string> toasts;
    std::string language = "zh";
};

}  // namespace envelopetest
