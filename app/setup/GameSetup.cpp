/*
 * Sets up what the game needs before its first scene: component types, hooks, the toast sink and
 * the scene callbacks. Component registration comes first, then scene registration, and only then
 * may a scene be loaded. The callbacks build their objects at load time and first make sure that
 * the objects shared across scenes exist. A separate check sends a requested game scene back to
 * the consent scene until the player has agreed.
 */
#include "setup/GameSetup.h"

#include "ads/NativeADSizeCalc.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/RedPacketCoreComponents.h"
#include "cashRedPacket/ui/Red2UiComponents.h"
#include "cashRedPacket/ui/Red3UiComponents.h"
#include "cashRedPacket/ui/Red4UiComponents.h"
#include "cashRedPacket/ui/RedPacketTipsManager.h"
#include "cashRedPacket/ui/RedPacketUiComponents.h"
#include "demo/DemoComponents.h"
#include "engine/audio/AudioService.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UIService.h"
#include "framework/gameui/GameUiFrameworkComponents.h"
#include "framework/startup/FoundationComponents.h"
#include "framework/startup/FrameworkComponents.h"
#include "framework/ui/Toast.h"
#include "game/GameWindowComponents.h"
#include "game/GameplayComponents.h"
#include "game/GameplayConstants.h"
#include "game/HomeScene.h"
#include "game/LoadManager.h"
#include "game/RedManager.h"
#include "game/ScenesManager.h"
#include "game/SongQuizSetup.h"
#include "game/blast/BlastScene.h"
#include "game/effects/SceneEffectComponents.h"
#include "game/remnants/RemnantComponents.h"
#include "net/GCData.h"
#include "net/GameNetWorkManager.h"
#include "net/NetComponents.h"
#include "setup/DemoScenes.h"
#include "setup/EngineDemo.h"

namespace songquiz {
namespace {

// The toast lives across scenes; one is made the first time a scene needs it.
void EnsureToast() {
    using vumo::cashRedPacket::RedPacketTipsManager;
    if (!RedPacketTipsManager::Instance())
        engine::Layout::Instantiate("Prefabs/RedPacketTipsManager");
}

// Managers that keep their own object across scene loads: made once per run.
void EnsureManagers() {
    if (!GameNet::GameNetWorkManager::Instance())
        engine::GameObject::Create("GameNetWorkManager")
            ->AddComponent<GameNet::GameNetWorkManager>();
    // The audio object is found by the name its layout gets when instantiated, so renaming that
    // layout means changing this string too; otherwise each load of the main scene would add
    // another one.
    if (!engine::GameObject::Find("Audio(Clone)")) engine::Layout::Instantiate("Scenes/Audio");
    RedManager::Instance();
}

// The toast and the managers come before the layouts, so components waking in those layouts can
// already reach them.
void BuildMainScene() {
    EnsureToast();
    EnsureManagers();
    // The loading screen wakes first: the start-up shows its first step while it wakes.
    engine::GameObject* loading = engine::Layout::Instantiate("Scenes/Loading");
    engine::Layout::Instantiate("Scenes/Windows");
    engine::Layout::Instantiate("Scenes/MainScene");
    // Looked up only after all three layouts are built. The binding is skipped when either the
    // manager or the loading screen is null.
    if (ScenesManager* scenes = ScenesManager::Instance(); scenes && loading)
        scenes->loadScene.Bind(loading);
}

}  // namespace

// Has to run before any scene is loaded. A new component type needs its registration reached from
// here.
void RegisterAllComponents() {
    engine::RegisterUiComponents();
    engine::RegisterAudioComponents();
    RegisterFoundationComponents();
    RegisterFrameworkComponents();
    RegisterDemoComponents();
    RegisterGameplayComponents();
    RegisterGameUiFrameworkComponents();
    RegisterNetComponents();
    GameNet::RegisterGameNetReplies();
    vumo::cashRedPacket::RegisterRedPacketCoreComponents();
    VumoGames::ad::RegisterAdComponents();
    vumo::cashRedPacket::RegisterRedPacketUiComponents();
    vumo::cashRedPacket::RegisterRed2UiComponents();
    vumo::cashRedPacket::RegisterRed3UiComponents();
    vumo::cashRedPacket::RegisterRed4UiComponents();
    RegisterGameWindowComponents();
    RegisterSongQuizComponents();
    RegisterSceneEffectComponents();
    RegisterRemnantComponents();
    blast::RegisterBlastComponents();
    engine::ComponentFactory::Register<EngineDemo>("EngineDemo");
}

std::string RegisterScenes(engine::Runtime& runtime) {
    InstallSongQuizHooks();
    using GameBrisko::Game::Common::GameplayConstants;
    // The toast is looked up for each message instead of being captured, because the sink is
    // installed before a toast exists. A text that arrives with no toast is dropped.
    vumo::uiframework::SetToastSink([](const std::string& text) {
        if (auto* toast = vumo::cashRedPacket::RedPacketTipsManager::Instance())
            toast->ShowTips(text);
    });
    auto& scenes = runtime.engine().Scenes();
    RegisterDemoScenes(scenes);
    scenes.Register("Home", [](engine::Scene&) {
        EnsureToast();
        engine::Layout::Instantiate("Scenes/Home");
    });
    scenes.Register("MainScene", [](engine::Scene&) { BuildMainScene(); });
    blast::RegisterBlastScene(scenes);
    // This is only the default: main replaces it when a scene was named on the command line.
    return "Home";
}

std::string SceneToOpen(const std::string& requested) {
    // Only the quiz scene and "Game" depend on consent. "EngineDemo" is returned as it is, while
    // "Game" without consent logs a warning and gives "Home".
    const bool gameScene = requested == HomeScene::NextScene || requested == "Game";
    if (!gameScene || HomeScene::ConsentGiven()) return requested;
    engine::Log::Warning("songquiz: " + requested +
                         " opens once the privacy policy is agreed to; starting at Home");
    return "Home";
}

}  // namespace songquiz
