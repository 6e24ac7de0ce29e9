#pragma once
// Shared set-up of the red-packet core tests: a headless engine on the manual clock with web
// requests, application settings from a test overlay (the signing key lives there), fresh
// preferences and module state, a recording host listener and log capture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/BubbleRainMessages.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GamePassMessages.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/LotteryMessages.h"
#include "cashRedPacket/core/RedEnvelopeMessages.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketListener.h"
#include "cashRedPacket/core/RedPacketNetworkManager.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/core/RedPointCounts.h"
#include "cashRedPacket/core/SignMessages.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "cashRedPacket/core/WithdrawMessages.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/web/WebService.h"
#include "fakes/RedPacketServer.h"
#include "support/QuietRedPacketListener.h"
#include "support/WindowStandIns.h"

namespace rptest {

using namespace vumo::cashRedPacket;

inline constexpr const char* kSignKey = "test-sign-key";
inline constexpr const char* kPackage = "com.test.songquiz";

class TestListener : public testsupport::QuietRedPacketListener {
public:
    std::vector<std::string> calls;
    int initSuccess = 0;
    int64_t initSuccessId = -1;

    void onOpen() override { calls.push_back("onOpen"); }
    void onInitSuccess(GCBase* login) override {
        ++initSuccess;
        calls.push_back("onInitSuccess");
        if (auto* record = dynamic_cast<GCNewLogin*>(login)) initSuccessId = record->id;
    }
    void OnGamePassOpen(bool) override { calls.push_back("OnGamePassOpen"); }
    void OnGamePassClick() override { calls.push_back("OnGamePassClick"); }
    void OnReLogin() override { calls.push_back("OnReLogin"); }
    void OnMoneyChange() override { calls.push_back("OnMoneyChange"); }
    void OnGoldChange() override { calls.push_back("OnGoldChange"); }
};

class RedPacketTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        overlay = fs::temp_directory_path() / ("rp1-overlay-" + std::to_string(::getpid()));
        fs::create_directories(overlay / "Configs");
        std::ofstream(overlay / "Configs" / "AppConfig.json")
            << R"({"applicationID":")" << kPackage << R"(","channelID":"test","vumoMd5Key":")"
            << kSignKey << R"("})";
        engine::InstallResources({.overlayDir = overlay.string()});
    }

    void SetUp() override {
        ResetModule();
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.manualClock = true});
        engine::InstallWeb(*engine);
        logId = engine::Log::AddListener([this](const std::string& text, const std::string&,
                                                engine::LogLevel) { logs.push_back(text); });
        RedPacketGlobalConfig::tipsHook = [this](const std::string& text) { tips.push_back(text); };
        standin::Opens().clear();
        standin::Add<"Red2TipsWindow", Red2TipsWindowParameterBase>(overlay);
    }

    void TearDown() override {
        engine::Log::RemoveListener(logId);
        engine.reset();
        ResetModule();
    }

    static void ResetModule() {
        engine::PlayerPrefs::DeleteAll();
        RedPacketGlobalConfig::Reset();
        RedPacketGlobalConfig::tipsHook = nullptr;
        RedPacketNetworkManager::messsageBuffer().Clear();
        GCInitModel::Reset();
        GCRegister::Instance.reset();
        GCLogin::Instance.reset();
        RedPointCounts::Reset();
        GlobalRedPacketManager::quitHook = nullptr;
    }

    // Frames of 1/60 s until `done` holds; a short real pause per frame lets sockets move.
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine->Step(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    void Pump(int frames) {
        PumpUntil([] { return false; }, frames);
    }

    // The manager and the module started against `url`, as the host glue does.
    GlobalRedPacketManager& StartModule(const std::string& url, bool switchedOn = true) {
        listener.config.isOpenRedEnvelope = switchedOn;
        listener.config.redPacketServerUrl = {url};
        GlobalRedPacketManager::Init();
        RedPacketGlobalConfig::InitConfig(&listener);
        return *GlobalRedPacketManager::Instance();
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    static inline std::filesystem::path overlay;
    std::unique_ptr<engine::Engine> engine;
    TestListener listener;
    std::vector<std::string> logs, tips;
    // The records of the tips windows opened, in order.
    std::vector<Red2TipsWindowParameterBase> TipsWindows() const {
        std::vector<Red2TipsWindowParameterBase> out;
        for (const standin::Opened& o : standin::Opens())
            if (o.name == "Red2TipsWindow") out.push_back(o.As<Red2TipsWindowParameterBase>());
        return out;
    }
    int logId = 0;
};

}  // namespace rptest
