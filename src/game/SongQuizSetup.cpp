/*
 * Connects the song game to the layers below it in two steps. The first registers the component
 * and window types, so that they can be created by name or window type. The second fills the
 * configuration, loading and ad hooks with functions that look up the live objects when called,
 * and takes the clip host's address from the settings.
 */
#include "game/SongQuizSetup.h"

#include "framework/config/AppConfig.h"
#include "game/SongPoolManager.h"

#include "ads/AdManager.h"
#include "ads/AdPlacementComponents.h"
#include "engine/core/ComponentFactory.h"
#include "framework/startup/GameConfigManager.h"
#include "game/GamePassExpand.h"
#include "game/GameplayConstants.h"
#include "game/GuessSongScene.h"
#include "game/HomeScene.h"
#include "game/LoadManager.h"
#include "game/LoadWindow.h"
#include "game/Main.h"
#include "game/MainScene.h"
#include "game/RedManager.h"
#include "game/ScenesManager.h"
#include "game/SongManager.h"
#include "net/GameNetWorkManager.h"

using GameBrisko::Game::Common::GameplayConstants;
using VumoGames::ad::AdManager;

void RegisterSongQuizComponents() {
    namespace ComponentFactory = engine::ComponentFactory;
    ComponentFactory::Register<HomeScene>("HomeScene");
    RegisterWindow<LoadWindow>(WindowType::LoadWindow);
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

// The hooks set directly here are assigned, not added to, so a second call replaces them instead
// of doubling them.
void InstallSongQuizHooks() {
    GameConfigHooks& config = GameConfigManager::Hooks();
    config.showConfigLoad = [] { LoadManager::Loading(true, LoadingType::ConfigLoad); };
    config.hideConfigLoad = [] { LoadManager::Loading(false, LoadingType::ConfigLoad); };
    config.setServerUrls = [](const std::vector<std::string>& urls) {
        // An empty list keeps the server addresses already in use.
        if (!urls.empty()) GameNet::GameNetWorkManager::SetUrl(urls);
    };
    AdManager::InstallConfigHook();
    GameplayConstants::InstallConfigHook();

    // The clip host is the operator's: its address comes from the application settings.
    if (auto* app = VumoGames::Config::AppConfig::Instance(); app && !app->clipHostURL.empty()) {
        std::string base = app->clipHostURL;
        // The pool appends "song/clips/" directly, so "host/media" must become "host/media/". The
        // check that the setting isn't empty also makes back() valid. Each song's URL is built
        // when its list is queued, so a base set later doesn't reach songs queued before.
        if (base.back() != '/') base += '/';
        SongPoolManager::ClipHostUrl = base;
    }

    // The whole gate is replaced at once. Starting does nothing while there is no MainScene.
    LoadManager::gate() = {.canEnterGame = &ScenesManager::CanEnterGame, .startGame = [] {
                               if (MainScene* main = MainScene::Instance())
                                   main->StartFillGameHandler();
                           }};

    RedManager::InstallConfigHook();
}
