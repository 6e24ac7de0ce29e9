#include "game/SongQuizSetup.h"

#include "framework/config/AppConfig.h"
#include "game/SongPoolManager.h"

#include <memory>

#include "ads/AdManager.h"
#include "ads/AdPlacementComponents.h"
#include "ads/PuzzleADManager.h"
#include "analytics/DataTrackingManager.h"
#include "cashRedPacket/core/CGBase.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "framework/GameConfigManager.h"
#include "game/ADBubbleManager.h"
#include "game/GamePassExpand.h"
#include "game/GameplayConstants.h"
#include "game/GuessSongScene.h"
#include "game/HomeScene.h"
#include "game/LoadManager.h"
#include "game/LoadWindow.h"
#include "game/Main.h"
#include "game/MainScene.h"
#include "game/OnlineRewardBtn.h"
#include "game/RedManager.h"
#include "game/ScenesManager.h"
#include "game/SongDataManager.h"
#include "game/SongManager.h"
#include "game/SongModeHooks.h"
#include "game/TipsWindowData.h"
#include "net/GameNetWorkManager.h"

using GameBrisko::Game::Common::GameplayConstants;
using VumoGames::ad::AdManager;

namespace {

LoadManager* Load() {
    return LoadManager::Instance();
}

void Loading(bool show, LoadingType type) {
    if (LoadManager* load = Load()) show ? load->ShowLoadType(type) : load->HideLoadType(type);
}

// An ad whose close (or, for a video no source showed, its dismissal) runs `completion` once:
// a level end must go on whatever the ad does.
bool ShowLevelEndAd(const std::string& placement, bool rewarded, std::function<void()> completion) {
    AdManager* ads = AdManager::Instance();
    if (!ads) return false;
    if (rewarded ? !ads->canShowRewardAd(true) : !ads->canShowInterstitialAd()) return false;
    auto once = std::make_shared<std::function<void()>>(std::move(completion));
    auto run = [once] {
        if (!*once) return;
        auto f = std::move(*once);
        *once = nullptr;
        f();
    };
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    listener->onCloseListener = [run](const std::string&, double) { run(); };
    listener->onDissmissListener = [run](const std::string&) { run(); };
    if (rewarded)
        ads->ShowRewardBasedVideoWithKey(listener, placement);
    else
        ads->ShowInterstitialWithKey(listener, placement);
    return true;
}

}  // namespace

void RegisterSongQuizComponents() {
    namespace ComponentFactory = engine::ComponentFactory;
    ComponentFactory::Register<HomeScene>("HomeScene");
    ComponentFactory::Register<LoadWindow>("LoadWindow");
    ComponentFactory::Register<Main>("Main");
    ComponentFactory::Register<LoadManager>("LoadManager");
    ComponentFactory::Register<ScenesManager>("ScenesManager");
    ComponentFactory::Register<MainScene>("MainScene");
    ComponentFactory::Register<GuessSongScene>("GuessSongScene");
    ComponentFactory::Register<SongManager>("SongManager");
    RegisterRedManagerComponents();
    RegisterAdPlacementComponents();
    GameNet::RegisterGamePassExpand();
}

void InstallSongQuizHooks() {
    GameConfigHooks& config = GameConfigManager::Hooks();
    config.showConfigLoad = [] { Loading(true, LoadingType::ConfigLoad); };
    config.hideConfigLoad = [] { Loading(false, LoadingType::ConfigLoad); };
    config.setServerUrls = [](const std::vector<std::string>& urls) {
        if (!urls.empty()) GameNet::GameNetWorkManager::SetUrl(urls);
    };
    AdManager::InstallConfigHook();
    GameplayConstants::InstallConfigHook();

    // The clip host is the operator's: its address comes from the application settings.
    if (auto* app = VumoGames::Config::AppConfig::Instance(); app && !app->clipHostURL.empty()) {
        std::string base = app->clipHostURL;
        if (base.back() != '/') base += '/';
        SongPoolManager::ClipHostUrl = base;
    }

    auto& supply = SongDataManager::Hooks();
    supply.currentLevelId = [] {
        Main* main = Main::instance();
        return main ? main->reallevelId : 0;
    };
    supply.showSongLoad = [] { Loading(true, LoadingType::SongLoad); };
    supply.hideSongLoad = [] { Loading(false, LoadingType::SongLoad); };
    supply.showNetworkLoad = [] { Loading(true, LoadingType::NetworkLoad); };
    supply.hideNetworkLoad = [] { Loading(false, LoadingType::NetworkLoad); };
    supply.showLoadProgress = [](float value) {
        if (LoadManager* load = Load()) load->ShowLoadProgress(value);
    };

    auto& modes = SongModeHooks::Get();
    modes.statistics = [](const std::string& name, int id) {
        if (Main* main = Main::instance()) main->Statistics(name, id);
    };
    modes.nextLevel = [] {
        if (Main* main = Main::instance()) main->NextLevel();
    };
    modes.realLevelId = [] {
        Main* main = Main::instance();
        return main ? main->reallevelId : 0;
    };
    modes.setRealLevelId = [](int id) {
        if (Main* main = Main::instance()) main->reallevelId = id;
    };
    modes.errorCount = [] {
        Main* main = Main::instance();
        return main ? main->errorCount : 0;
    };
    modes.setLifeState = [](int state) {
        if (Main* main = Main::instance()) main->lifeState = state;
    };
    modes.songCount = [] {
        Main* main = Main::instance();
        return main ? main->songCount : 0;
    };
    modes.totalPassCount = [] {
        Main* main = Main::instance();
        return main ? main->totalPassCount : 0;
    };
    modes.onlineRewardCount = [] {
        Main* main = Main::instance();
        return main ? main->OnlineRewardCount : 0;
    };
    modes.firstSongTime = [] { return Main::GetFirstSongTime(); };
    modes.firstSongName = [] { return Main::GetFirstSongName(); };
    modes.songNextError = [] {
        if (SongManager* songs = SongManager::Instance()) songs->NextError();
    };
    modes.openFillGameScene = [] {
        if (ScenesManager* scenes = ScenesManager::Instance()) scenes->OpenFillGameScene({});
    };
    modes.canEnterGame = [] { return ScenesManager::CanEnterGame(); };
    modes.startFillingGame = [](bool isNew) {
        if (GuessSongScene* scene = GuessSongScene::Instance()) scene->StartFillingGame(isNew);
    };
    modes.endWindowParent = []() -> engine::GameObject* {
        GuessSongScene* scene = GuessSongScene::Instance();
        return scene ? scene->EndWindowPatent.Get() : nullptr;
    };
    modes.showNative = [](engine::GameObject* area, const std::string& placement) {
        if (AdManager* ads = AdManager::Instance(); ads && area)
            ads->showNative(&area->transform(), 0, 0, placement);
    };
    modes.hideNative = [] {
        if (AdManager* ads = AdManager::Instance()) ads->hideNative();
    };

    auto& game = GameplayConstants::Hooks();
    game.showAd = &ShowLevelEndAd;
    game.preloadAdIgnoreReady = [] {
        if (AdManager* ads = AdManager::Instance()) ads->preloadADIngoreReady();
    };
    game.showBanner = [](bool show) {
        if (AdManager* ads = AdManager::Instance()) show ? ads->showBannerAd() : ads->hideBanner();
    };
    game.trackEvent = [](const std::string& name,
                         const GameBrisko::Game::Common::GameplayHooks::Params& params) {
        VumoGames::Tracking::TrackParams list(params.begin(), params.end());
        VumoGames::Tracking::DataTrackingManager::trackEvent(name, list);
    };
    game.playerMoney = [] { return vumo::cashRedPacket::CGBase::GetPlayerMoney(); };
    game.songVolume = [](bool on) {
        if (SongManager* songs = SongManager::Instance()) songs->SetVolume(on);
    };
    game.songPause = [](bool pause) {
        if (SongManager* songs = SongManager::Instance()) songs->SetPause(pause);
    };
    game.useHint = [] {
        SongManager* songs = SongManager::Instance();
        return songs && songs->Tips();
    };

    RedManager::InstallConfigHook();
    auto& red = RedManager::hooks();
    red.realLevelId = modes.realLevelId;
    red.setRealLevelId = modes.setRealLevelId;
    red.nextLevel = modes.nextLevel;
    red.setUserType = [](const std::string& type) {
        if (Main* main = Main::instance()) main->SetUserType(type);
    };
    red.setTotalPassCount = [](int count) {
        if (Main* main = Main::instance()) main->totalPassCount = count;
    };
    red.setUserHead = [](std::shared_ptr<engine::Sprite> head) {
        if (Main* main = Main::instance()) main->SetUserHead(std::move(head));
    };
    red.setUserMoney = [](float money) {
        if (Main* main = Main::instance()) main->SetUserMoney(money);
    };
    red.sendLogin = [] {
        if (Main* main = Main::instance()) {
            main->isInit = false;
            main->SendLogin();
        }
    };
    red.clearCurrentSong = [] {
        if (SongManager* songs = SongManager::Instance()) songs->Empty();
    };
    red.showSongLoad = [] {
        ScenesManager* scenes = ScenesManager::Instance();
        if (engine::GameObject* load = scenes ? scenes->loadScene.Get() : nullptr)
            load->SetActive(true);
        Loading(true, LoadingType::SongLoad);
    };
    red.initHead = [] {
        if (MainScene* main = MainScene::Instance()) main->InitHead();
    };
    red.syncWheelButton = [](bool on) {
        MainScene* main = MainScene::Instance();
        if (engine::GameObject* wheel = main ? main->WheelButton.Get() : nullptr)
            if (wheel->activeSelf() != on) wheel->SetActive(on);
    };
    red.startMarquee = [] {
        if (auto& start = ScenesManager::hooks().startMarquee) start();
    };
    red.showRewardVideo = [](const std::string& position, bool needTips,
                             std::function<void()> onReward, std::function<void(double)> onPrice) {
        PuzzleADManager* ads = PuzzleADManager::Instance();
        return ads && ads->ShowRewardVideoBase(position, std::move(onReward), std::move(onPrice),
                                               needTips);
    };
    red.showInterstitial = [](const std::string& position, std::function<void()> onClose) {
        PuzzleADManager* ads = PuzzleADManager::Instance();
        return ads && ads->ShowInterstitialVideo(position, std::move(onClose));
    };

    OnlineRewardBtn::countSink = [](int count) {
        if (Main* main = Main::instance()) main->OnlineRewardCount = count;
    };
    OnlineRewardBtn::makeTipsData = [] {
        return std::make_shared<TipsWindowData>(TipsType::OnlineReward, "", "", nullptr);
    };
}
