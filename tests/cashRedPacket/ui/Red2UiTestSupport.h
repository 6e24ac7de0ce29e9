/*
 * Gives every window test its own engine, data directory and login state, and takes them down
 * again afterwards. A test derives from Red2UiTest, changes the host's config or the login record,
 * opens a window and then reads the layout through Find, Get and Active. Step and Advance move
 * only the manual clock, while PumpUntil also lets real time pass, which replies from a server
 * thread need. The listener, the tracking hook and the badge counts are global, so TearDown has to
 * undo what SetUp installed. Tests that use the network call ConnectTo after SetUp, because it
 * needs the manager.
 */
#pragma once
// Shared set-up of the strategy-"B" window tests: the whole engine headless on the manual
// clock, the window framework reading layouts from "UI/", a red-packet manager holding a login
// record (no registration on the wire), a recording host listener whose rewarded ads close at
// once, and helpers to step time and tap controls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdShowListener.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketCoreComponents.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketListener.h"
#include "cashRedPacket/core/RedPacketNetworkManager.h"
#include "cashRedPacket/core/RedPointCounts.h"
#include "cashRedPacket/ui/RedPacketSoundManager.h"
#include "cashRedPacket/ui/RedPacketUiComponents.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIService.h"
#include "fakes/RedPacketServer.h"
#include "framework/startup/FrameworkComponents.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "framework/ui/Windows.h"
#include "framework/util/GameUtils.h"
#include "support/QuietRedPacketListener.h"

namespace red2test {

using namespace vumo::cashRedPacket;
using vumo::uiframework::GameUIManager;

// Releases an event-bus subscription when the test scope ends, even after a failed assertion.
struct Subscription {
    // Takes over the handle, so exactly one Subscription releases it.
    explicit Subscription(std::unique_ptr<vumo::uiframework::IRelease> handle)
        : handle(std::move(handle)) {}
    ~Subscription() {
        if (handle) handle->Release();
    }
    std::unique_ptr<vumo::uiframework::IRelease> handle;
};

// The callback keeps a reference to the vector, so the vector must be declared before the
// subscription in the test. Subscription can be neither copied nor moved; returning it works
// because the temporary is built directly in the caller's variable.
inline Subscription RecordMoneyChanges(std::vector<std::string>& into) {
    return Subscription(
        GCNewLogin::currMoneyChange.Subscribe([&into] { into.push_back("money"); }));
}

class HostListener : public testsupport::QuietRedPacketListener {
public:
    // Holds only the two plain callbacks below, in the order they came; ads and sounds are
    // recorded separately.
    std::vector<std::string> calls;
    // Runs in parallel with adTips: entry i of both belongs to the same ShowRewardAD call.
    std::vector<std::string> adPositions;
    std::vector<bool> adTips;
    // When false, the ad stays open and a test can finish it later through lastAd.
    bool adsCloseAtOnce = true;
    std::shared_ptr<VumoGames::ad::AdShowListener> lastAd;
    int sounds = 0;

    void OnGamePassClick() override { calls.push_back("OnGamePassClick"); }
    // The ad is recorded before it is closed, so code that runs inside onClose already finds it in
    // the lists. With adsCloseAtOnce, onClose runs before this call returns, so the caller's code
    // is re-entered while it is still showing the ad.
    bool ShowRewardAD(const std::string& position,
                      std::shared_ptr<VumoGames::ad::AdShowListener> listener,
                      bool needTips) override {
        adPositions.push_back(position);
        adTips.push_back(needTips);
        lastAd = listener;
        if (adsCloseAtOnce && listener) listener->onClose(position, 0);
        return true;
    }
    void OnGoalTipsWindowCLose() override { calls.push_back("OnGoalTipsWindowCLose"); }
    void OnPlaySound(RedPacketSoundEnum) override { ++sounds; }
};

class Red2UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's data.
        dir = std::filesystem::temp_directory_path() /
              ("red2ui-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.headless = true,
                                                                           .manualClock = true,
                                                                           .dataDir = dir.string(),
                                                                           .overlayDir = {},
                                                                           .assetsDir = {}});
        engine::PlayerPrefs::DeleteAll();
        // Layouts name their components as text, so the types have to be registered before the
        // first layout is instantiated.
        RegisterFrameworkComponents();
        RegisterRedPacketCoreComponents();
        RegisterRedPacketUiComponents();
        // The counts outlive a single test, so they are cleared here as well as in TearDown.
        RedPointCounts::Reset();
        CGBase::SetUserStrategy("B");
        // A plain pointer to a member of this fixture, which TearDown must clear before the
        // fixture is destroyed.
        RedPacketGlobalConfig::redPacketListener = &host;
        vumo::uiframework::ResourcesMgr::GetInstance()->SetLoadExtraPath(
            RedPacketGlobalConfig::UI_PATH);
        GlobalRedPacketManager::Init();
        manager = GlobalRedPacketManager::Instance();
        // Puts the state after a successful login in place by hand. Login() dereferences this
        // record without a check, so it must stay set for the whole test.
        manager->gcNewLogin = std::make_shared<GCNewLogin>();
        manager->isLoginSuccess = true;
        manager->isInitModels = true;
        // The hook captures this fixture and keeps only the event names; the parameters are
        // dropped.
        GlobalRedPacketManager::trackEventHook = [this](const std::string& name,
                                                        const std::map<std::string, std::string>&) {
            events.push_back(name);
        };
        // One frame runs before the test body, so the clock has already moved by 1/60 s when a
        // test starts.
        Step();
    }

    void TearDown() override {
        // The hook and the listener go first, so nothing that runs while the engine shuts down can
        // call back into the fixture.
        GlobalRedPacketManager::trackEventHook = nullptr;
        RedPacketGlobalConfig::redPacketListener = nullptr;
        // A test's package name must not sign the next suite's requests.
        RedPacketGlobalConfig::SetApplicationName({});
        // The engine uses the directory as its data directory, so it is destroyed before the
        // directory is removed.
        runtime.reset();
        RedPointCounts::Reset();
        std::filesystem::remove_all(dir);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Step(1.f / 60);
    }
    // Rounds to the nearest whole frame: 0.3 s gives 18 frames and 0.05 s gives 3, while less than
    // half a frame steps nothing.
    void Advance(float seconds) { Step(int(seconds * 60 + 0.5f)); }
    // Frames with a short real pause each, so a loopback server can answer.
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // The default of 600 frames covers 10 s on the engine clock and at least 1.2 s of real
        // time.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Checks once more, because the last frame may have been the one that met the condition.
        return done();
    }
    // Taps an object of the window layouts by its path below the window root, once the
    // window has finished its opening animation.
    bool Tap(const std::string& window, const std::string& path) {
        Advance(0.3f);
        engine::GameObject* target = Find(window, path);
        // False covers a window that is not open, a path that does not exist and a tap the UI did
        // not accept.
        if (!target || !runtime->ui().Tap(target)) return false;
        Step(2);
        return true;
    }
    // Every link may be absent: no window manager yet, the window not open, no panel or no such
    // child. Each of these gives null.
    engine::GameObject* Find(const std::string& window, const std::string& path) {
        auto* windows = GameUIManager::Peek();
        vumo::uiframework::WindowBase* open = windows ? windows->GetUI(window) : nullptr;
        engine::GameObject* root = open ? open->PanelRoot() : nullptr;
        return root ? root->FindChild(path) : nullptr;
    }
    // An object under a hidden parent counts as inactive. A missing window or path also gives
    // false, the same answer as for a hidden object.
    bool Active(const std::string& window, const std::string& path) {
        engine::GameObject* go = Find(window, path);
        return go && go->activeInHierarchy();
    }
    template <class T>
    T* Get(const std::string& window, const std::string& path) {
        engine::GameObject* go = Find(window, path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    bool IsOpen(const std::string& window) { return vumo::uiframework::Windows::IsOpen(window); }
    GCNewLogin& Login() { return *manager->gcNewLogin; }
    // The module signs with `key` as `package` and sends to `server`, its network ready.
    void ConnectTo(const fakes::RedPacketServer& server, const std::string& key,
                   const std::string& package) {
        // The key, the package and the address are set before the network manager is initialised,
        // so no request can go out with older values.
        VumoGames::Utils::GameUtils::SetSignKey(key);
        RedPacketGlobalConfig::SetApplicationName(package);
        RedPacketGlobalConfig::serverUrl = server.BaseUrl();
        RedPacketNetworkManager::Init(manager);
        manager->isInit = true;
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    HostListener host;
    GlobalRedPacketManager* manager = nullptr;
    std::vector<std::string> events;
};

}  // namespace red2test
