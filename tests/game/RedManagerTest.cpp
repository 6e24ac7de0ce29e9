// The game's glue to the red-packet module, against the fake red-packet server: the start from
// the configuration loader, the login hand-over, the quiz's signed pass and the listener calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "ads/AdShowListener.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketNetworkManager.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/core/RedPointCounts.h"
#include "cashRedPacket/ui/RedEnvelopeManager.h"
#include "cashRedPacket/ui/RedPacketImageManager.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/web/WebService.h"
#include "fakes/GameServer.h"
#include "fakes/RedPacketServer.h"
#include "framework/config/AppConfig.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/GameConfig.h"
#include "framework/startup/GameConfigManager.h"
#include "framework/ui/Toast.h"
#include "framework/util/GameUtils.h"
#include "game/FakeAds.h"
#include "game/GamePassExpand.h"
#include "game/GameplayConstants.h"
#include "game/LivesSystem.h"
#include "game/MainScene.h"
#include "game/RedManager.h"
#include "game/RedManagerListener.h"
#include "game/ScenesManager.h"
#include "game/SongManager.h"
#include "game/StartUp.h"
#include "game/effects/PaoMaDengManager.h"
#include "net/GCHandler.h"
#include "net/GameNetWorkManager.h"
#include "net/NetworkManager.h"
#include "support/WindowStandIns.h"

namespace {

using namespace vumo::cashRedPacket;
using Constants = GameBrisko::Game::Common::GameplayConstants;
using Json = nlohmann::json;
namespace prefs = engine::PlayerPrefs;

// The client and both fake servers are given this same key; a signature made with another would
// not match theirs.
constexpr const char* kSignKey = "red-manager-test-key";
constexpr const char* kToken = "tok-GLUE-55aa";

// Holds the overlay and data directories. The process id keeps parallel runs apart.
std::filesystem::path Root() {
    return std::filesystem::temp_directory_path() /
           ("songquiz-redmanager-" + std::to_string(::getpid()));
}

// Clears the process-wide state that a test leaves behind. It runs at both ends of the fixture:
// before any component is made, and again after the engine is gone, so no component is left to
// write to what was just cleared.
void ResetModule() {
    prefs::DeleteAll();
    RedPacketGlobalConfig::Reset();
    // The callback captures the fixture, so it must be dropped before the fixture is destroyed.
    standin::OnOpen() = nullptr;
    standin::Opens().clear();
    RedPacketNetworkManager::messsageBuffer().Clear();
    GCInitModel::Reset();
    GCRegister::Instance.reset();
    RedPointCounts::Reset();
    Constants::Reset();
    GameConfigManager::Hooks() = {};
    VumoGames::Config::ConfigManager<VumoGames::Config::GameConfig>::ResetInstance();
}

// Builds the game's side around a real red-packet module that talks to local servers. Tests either
// log in through StartAndLogin or drive RedManager and its listener directly. What happens is
// written to calls in the order it happens, so a test can check the sequence as well as the
// outcome.
class RedManagerTest : public ::testing::Test {
protected:
    RedManagerTest() {
        engine::InstallResources({.assetsDir = std::string(SONGQUIZ_SOURCE_DIR) + "/assets",
                                  .overlayDir = (Root() / "overlay").string(),
                                  .dataDir = (Root() / "data").string()});
        // Must come before the rest of the setup: it empties the preferences and the configuration
        // that are filled in below.
        ResetModule();
        engine::InstallWeb(*engine);
        VumoGames::Utils::GameUtils::SetSignKey(kSignKey);
        server = std::make_unique<fakes::RedPacketServer>(kSignKey,
                                                          RedPacketGlobalConfig::ApplicationName());
        // The game's side: the start-up component with the lives, the level controller, the
        // scene switch with its loading screen, and the game server for the song list.
        main = gamefakes::MakeMain();
        lives = main->gameObject().AddComponent<LivesSystem>();
        songs = engine::GameObject::Create("Quiz")->AddComponent<SongManager>();
        main->Subscribe([this] { Record("nextLevel"); });
        engine::GameObject* switcher = engine::GameObject::Create("ScenesManager");
        loadScreen = engine::GameObject::Create("Load", switcher);
        // Starts hidden, so that a test can see a new login turn it on.
        loadScreen->SetActive(false);
        switcher->AddComponent<ScenesManager>()->loadScene.Bind(loadScreen);
        engine::GameObject::Create("GameNetWorkManager")
            ->AddComponent<GameNet::GameNetWorkManager>();
        GameNet::GameNetWorkManager::SetUrl(gameServer.BaseUrl());
        // The player id is the same in the preferences, on the game server and in the scripted
        // register reply.
        prefs::SetString("PlayerId", "4242");
        gameServer.SetPlayerId(4242);

        VumoGames::Config::GameConfig config;
        config.redPacketConfig.isOpenRedEnvelope = true;
        config.redPacketConfig.redPacketServerUrl = {server->BaseUrl()};
        // The review prompt is due at the third paid envelope open, which the listener test counts
        // out.
        config.openCommentPromptPercent = 3;
        config.adConfigs.resize(1);
        // The listener's isOpenNativeAD answers true because of this entry.
        config.adConfigs[0].enableNative = true;
        VumoGames::Config::ConfigManager<VumoGames::Config::GameConfig>::Instance().config = config;

        // The main screen's wheel button and the winners' marquee that the login reaches.
        engine::GameObject* home = engine::GameObject::Create("Home");
        // Stays inactive until the button, text and strip are bound, so MainScene and the marquee
        // first become active with their fields in place.
        home->SetActive(false);
        wheel = engine::GameObject::Create("WheelButton", home);
        home->AddComponent<MainScene>()->WheelButton.Bind(wheel);
        strip = engine::GameObject::Create("Strip", home);
        auto* marqueeText = engine::GameObject::Create("Tips", strip)->AddComponent<engine::Text>();
        auto* marquee = home->AddComponent<PaoMaDengManager>();
        marquee->tips.Bind(&marqueeText->gameObject());
        marquee->obj.Bind(strip);
        home->SetActive(true);
        vumo::uiframework::SetToastSink([this](const std::string& t) { toasts.push_back(t); });
        standin::Add<"Red2GetCashRewardWindow", Red2GetCashRewardParams>(Root() / "overlay");
        // Window opens go into the same list as the level and quiz callbacks, which lets a test
        // check their order against each other.
        standin::OnOpen() = [this](const standin::Opened& opened) {
            Record(opened.name);
            if (opened.name == "Red2GetCashRewardWindow")
                rewardArgs = opened.As<Red2GetCashRewardParams>();
        };
    }
    ~RedManagerTest() override {
        // The sink captures this fixture and would otherwise outlive it.
        vumo::uiframework::SetToastSink(nullptr);
        // The engine goes first, while the server that its components talk to is still there. The
        // static network state and the module follow once no component is left.
        engine.reset();
        server.reset();
        ZKFramework::NetworkManager::Reset();
        GameNet::GCHandler::Clear();
        ResetModule();
    }
    // Called from the initializer of gameServer, before the constructor body runs, so it can rely
    // on nothing set up there. Without an app configuration the name is empty.
    static std::string Package() {
        auto* app = VumoGames::Config::AppConfig::Instance();
        return app ? app->applicationID : std::string();
    }

    void Record(std::string call) { calls.push_back(std::move(call)); }
    bool Has(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // Steps frames until done holds or the limit is reached, and returns the final answer. The
    // condition is tested before each frame and once more at the end, so it must be harmless to
    // repeat; if it already holds, no frame runs. 600 frames are 10 s of engine time but can pass
    // in little more than 1.2 s of real time.
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine->Step(1.f / 60);
            // The engine's clock is manual, but the servers answer in real time; without the pause
            // the frames could run out before a reply arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // The start as the game runs it: the loader's hook once a configuration has loaded.
    GlobalRedPacketManager& StartAndLogin(const std::string& strategy) {
        // Both replies are scripted before the start, which sends the requests for them.
        server->ScriptRegister(
            strategy,
            Json{{"id", 4242}, {"currentMoney", 1.5}, {"token", kToken}, {"totalPassCount", 7}}
                .dump());
        server->ScriptTables(strategy, "{}");
        // Fills the hook called below. ResetModule empties the hooks, so each test that starts the
        // module has to install it again.
        RedManager::InstallConfigHook();
        RedManager* red = RedManager::Instance();
        EXPECT_TRUE(red);
        const auto& config =
            VumoGames::Config::ConfigManager<VumoGames::Config::GameConfig>::Instance().GetConfig();
        GameConfigManager::Hooks().startRedPacket(config);
        GameConfigManager::Hooks().startRedPacket(config);  // once only
        GlobalRedPacketManager& manager = *GlobalRedPacketManager::Instance();
        // A timeout is recorded as a failure but does not stop the test, because the fatal ASSERT
        // form cannot be used in a function that returns a value.
        EXPECT_TRUE(PumpUntil([&] { return manager.isInitModels; }));
        return manager;
    }

    // Held by pointer, like the server, so that the destructor can choose when each one ends
    // instead of leaving it to the member order.
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(engine::EngineOptions{.manualClock = true});
    std::unique_ptr<fakes::RedPacketServer> server;
    fakes::GameServer gameServer{kSignKey, Package()};
    Main* main = nullptr;
    LivesSystem* lives = nullptr;
    SongManager* songs = nullptr;
    engine::GameObject* loadScreen = nullptr;
    engine::GameObject* wheel = nullptr;
    engine::GameObject* strip = nullptr;
    std::vector<std::string> calls, toasts;
    Red2GetCashRewardParams rewardArgs;
};

TEST_F(RedManagerTest, StartsOnceWritesTheGameTextsAndTakesOverTheLogin) {
    // Placed here so that the login has something to clear; without it the two checks for an empty
    // song would pass on their own.
    songs->curSong = std::make_shared<Song>();  // a song of the run before
    songs->curLevelData = std::make_shared<SongLevelData>();
    main->isInit = true;
    StartAndLogin("B");
    // The hook was called twice, yet only one register request may reach the server.
    EXPECT_EQ(server->RequestsTo("/register").size(), 1u);
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(server->Rejections().empty()) << server->Rejections().front();
    // The game's side of the login: the strategy and pass count, the current song forgotten,
    // the song list asked for again; then the wheel and the marquee, in order.
    EXPECT_EQ(main->UserType(), "B");
    EXPECT_EQ(prefs::GetString(Main::UserTypeKey), "B");
    EXPECT_EQ(main->totalPassCount, 7);
    EXPECT_FALSE(songs->curSong);
    EXPECT_FALSE(songs->curLevelData);
    // The song list is requested over the network, so the request may arrive some frames after the
    // login is done.
    ASSERT_TRUE(PumpUntil([&] { return gameServer.RequestCount() >= 1; }));
    EXPECT_EQ(gameServer.Requests()[0].path, "/song/get/song");
    // The wheel button follows the switch (off), and the marquee runs.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(wheel->activeSelf());
    ASSERT_NE(PaoMaDengManager::Instance(), nullptr);
    EXPECT_TRUE(PaoMaDengManager::Instance()->isShowPaMaDeng);
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_EQ(Constants::UserId, 4242);
    // The currentMoney of the register reply.
    EXPECT_FLOAT_EQ(main->UserMoney(), 1.5f);

    EXPECT_EQ(RedPacketGlobalConfig::Red388PlaneLockTips, "通{0}关解锁");
    EXPECT_EQ(RedPacketGlobalConfig::CashChanceTips, "距离下次提现机会,还差{0}个红包");
    EXPECT_EQ(RedPacketGlobalConfig::taskWindowTitle1, "红包成就");
    const std::string& logout = RedPacketGlobalConfig::logoutWindowDesc;
    // The first two texts above keep their {0}; this one must already have the product name in it.
    EXPECT_EQ(logout.find("{0}"), std::string::npos);
    std::string product = "Tunevo";
    if (auto* app = VumoGames::Config::AppConfig::Instance(); app && !app->applicationName.empty())
        product = app->applicationName;
    // Finding the text at position 0 makes this a test of how the description starts.
    EXPECT_EQ(logout.rfind("如您注销" + product + "账号", 0), 0u);
}

TEST_F(RedManagerTest, QuizPassIsSignedHandledByTheModuleFirstAndTheCloseMovesTheQuizOn) {
    GlobalRedPacketManager& manager = StartAndLogin("B");
    // Drops what the login recorded, so the list checked below holds the pass alone.
    calls.clear();
    // The level being passed; it decides the tracking name Game_Pass_3 checked further down.
    main->reallevelId = 3;
    // The path is matched as written, double slash included, here and in the lookup of the request
    // below. The level 13 in the reply differs from the 12 that is sent, so quiz:13 can only come
    // from the reply.
    server->Script("//b/signature/pass", {200,
                                          Json{{"redMoney", 0.5},
                                               {"currentMoney", 2.0},
                                               {"totalPassCount", 8},
                                               {"levelId", 13},
                                               {"reservePassList", "[]"},
                                               {"lifeState", 0}}
                                              .dump(),
                                          {}});
    manager.SendGamePass<GameNet::GCGamePassExpand>(
        std::make_shared<GameNet::CGGamePassExpand>(12, 12, 1),
        [&](GameNet::GCGamePassExpand* reply) {
            // On a null reply this leaves only the callback, not the test: nothing is recorded,
            // and the wait below runs out and fails.
            ASSERT_TRUE(reply);
            Record("quiz:" + std::to_string(reply->levelId));
        },
        [&] { Record("fail"); }, [&] { Record("next"); });
    // Waits for either outcome, so a failed pass ends the wait at once; the exact list below then
    // tells the two apart.
    ASSERT_TRUE(PumpUntil([&] { return Has("quiz:13") || Has("fail"); }));
    EXPECT_TRUE(server->Rejections().empty()) << server->Rejections().front();
    auto body = Json::parse(server->RequestsTo("//b/signature/pass").at(0).body);
    EXPECT_EQ(body["index"], 1);
    EXPECT_EQ(body["maxPassId"], 12);
    // The level counter moves with the reply; the reward window opens before the quiz runs.
    std::vector<std::string> expected = {"nextLevel", "Red2GetCashRewardWindow", "quiz:13"};
    // The continuation waits for the window.
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(prefs::GetInt("Game_Pass_3"), 1);  // the once-only tracking step of level 3

    // Closing the reward window runs the pass's continuation, once.
    calls.clear();
    RedPacketGlobalConfig::OnGamePassClick();
    EXPECT_EQ(calls, std::vector<std::string>{"next"});
    // The second close adds nothing, so the continuation is used up by its first run.
    RedPacketGlobalConfig::OnGamePassClick();
    EXPECT_EQ(calls, std::vector<std::string>{"next"});
}

TEST_F(RedManagerTest, ListenerAnswersTheModulesCalls) {
    RedManager* red = RedManager::Instance();
    ASSERT_TRUE(red);
    RedManagerListener listener;
    // The strategy-"A" envelope that the opens reach: each open asks for its cash, which stamps
    // the time of the request.
    auto* envelope = engine::GameObject::Create("RedEnvelope")
                         ->AddComponent<vumo::cashRedPacket::RedEnvelopeManager>();
    int openCount = 0;
    auto open = [&] {
        // Cleared before each open, so a time found afterwards belongs to this open. The check can
        // follow directly because the fake video closes inside the show call.
        envelope->lastRequestRedTime.reset();
        listener.onOpen();
        if (envelope->lastRequestRedTime) ++openCount;
    };

    // The first envelope open is free, later ones cost a video; the review prompt comes once,
    // at the third paid open.
    gamefakes::FakeAds ads;  // every video is ready and closes at once
    // Leaves rewarded videos as the only ads on offer; both kinds are made ready again near the
    // end.
    ads.Network().interstitial.loaded = false;
    ads.Network().interstitial.load.outcome = fakes::FakeAdAdapter::Load::Pending;
    open();
    EXPECT_TRUE(ads.Shown(true).empty());
    EXPECT_EQ(prefs::GetInt(RedManagerListener::FirstRedOpenKey), 1);
    for (int paid = 1; paid <= 4; ++paid) {
        open();
        // For paid = 1 and 2 the key is absent; it appears at 3 and stays at 4.
        EXPECT_EQ(prefs::HasKey(RedManagerListener::FirstCommentPromptKey), paid >= 3) << paid;
    }
    EXPECT_EQ(ads.Shown(true), std::vector<std::string>(4, "OpenRed"));
    EXPECT_EQ(listener.num, 4);
    // One free open and four paid ones, while num counts the paid ones only.
    EXPECT_EQ(openCount, 5);
    // With no video ready the player is told why (the open asks with tips) and nothing opens.
    ads.Network().reward.loaded = false;
    // Keeps the network from becoming ready again through a new load.
    ads.Network().reward.load.outcome = fakes::FakeAdAdapter::Load::Pending;
    open();
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(listener.num, 4);
    EXPECT_EQ(openCount, 5);

    calls.clear();
    listener.OnGamePassOpen(false);  // still moves the level counter
    EXPECT_EQ(calls, std::vector<std::string>{"nextLevel"});
    // 3 lives and an amount of 2 make the 5 expected below.
    prefs::SetInt(LivesSystem::LivesKey, 3);
    listener.AddProps(12, 2);  // every prop is a life
    EXPECT_EQ(LivesSystem::Lives(), 5);
    main->reallevelId = 9;
    EXPECT_EQ(listener.GetPlayerLevel(), 9);
    // The saved pass number, 17, must replace the level 9 that the game holds.
    prefs::SetInt("PLAYER_PASS_NUM_KEY", 17);
    listener.OnReLogin();  // the server's level, and the loading gate again
    EXPECT_EQ(main->reallevelId, 17);
    EXPECT_TRUE(loadScreen->activeSelf());
    EXPECT_EQ(listener.GetPlayerLevel(), 17);
    // Still the single entry from before: a new login sets the level without sending the
    // next-level signal.
    EXPECT_EQ(calls, std::vector<std::string>{"nextLevel"});
    EXPECT_TRUE(listener.isOpenNativeAD());
    EXPECT_TRUE(listener.GetRedPacketConfig().isOpenRedEnvelope);

    // Ads: the module always hears price 0; without a placement nothing is shown.
    auto adListener = std::make_shared<VumoGames::ad::AdShowListener>();
    std::vector<double> prices;
    adListener->onCloseListener = [&](const std::string&, double price) {
        prices.push_back(price);
    };
    EXPECT_FALSE(listener.ShowInterstitialAD("X", adListener));  // none ready
    // A refused show must not report a close either.
    EXPECT_TRUE(prices.empty());
    ads.Network().reward.loaded = ads.Network().interstitial.loaded = true;
    // A price other than zero, so the zeros heard below show that the listener replaces it.
    ads.Network().reward.price = ads.Network().interstitial.price = 0.37;
    EXPECT_TRUE(listener.ShowRewardAD("DoubleRewardGamePass", adListener, true));
    EXPECT_TRUE(listener.ShowInterstitialAD("GamePassServerCtrl", adListener));
    EXPECT_EQ(prices, (std::vector<double>{0, 0}));
    // The refused placement X is not in the list.
    EXPECT_EQ(ads.Shown(false), std::vector<std::string>{"GamePassServerCtrl"});
}

TEST_F(RedManagerTest, PropsImagesOnceSwitchedOnAndTheSceneSwitch) {
    RedManager* red = RedManager::Instance();
    ASSERT_TRUE(red);
    red->sprites = {"Textures/props_life"};
    // Asking too early is harmless: nothing is loaded, and the same manager still loads once the
    // switch is on.
    red->ShowRed();  // not loaded yet: nothing
    engine->Step(1.f / 60);
    EXPECT_FALSE(red->isLoad);
    // No configuration is loaded in this test, so the switch is set by hand.
    Constants::isOpenRedEnvelope = true;

    engine::GameObject* holder = engine::GameObject::Create("RedSDK");
    engine::GameObject* sdk = engine::GameObject::Create("ResSdk", holder);
    sdk->SetActive(false);
    RedSDK* scene = holder->AddComponent<RedSDK>();
    // Bound before the next step, so the component has its target when its first frame runs.
    scene->ResSdk.Bind(sdk);
    // One frame is enough for the manager to hand its sprites to the image manager and for the
    // scene to show its hidden object.
    engine->Step(1.f / 60);
    EXPECT_TRUE(red->isLoad);
    ASSERT_TRUE(RedPacketImageManager::Instance());
    EXPECT_EQ(RedPacketImageManager::Instance()->propsSprites, red->sprites);
    EXPECT_TRUE(sdk->activeSelf());
    EXPECT_TRUE(scene->init);
}

TEST_F(RedManagerTest, ModuleForgetsTheListenerWhenTheManagerGoes) {
    StartAndLogin("D");
    // Confirms that the listener was set, or the checks for its absence below would prove nothing.
    ASSERT_TRUE(RedPacketGlobalConfig::GetRedPacketListener());
    engine::Destroy(&RedManager::Instance()->gameObject());
    // Runs a frame after the destroy call, so the checks see the state once the manager is gone.
    engine->Step(1.f / 60);
    EXPECT_FALSE(RedPacketGlobalConfig::GetRedPacketListener());
    // The listener is held in two places, and both must let go of it.
    EXPECT_FALSE(GlobalRedPacketManager::Instance()->redPacketListener);
    RedPacketGlobalConfig::OnGamePassClick();  // no host: nothing
}

}  // namespace
