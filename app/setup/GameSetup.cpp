#include "setup/GameSetup.h"

#include "engine/core/ComponentFactory.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/layout/Layout.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UIService.h"
#include "setup/EngineDemo.h"
#include "ads/NativeADSizeCalc.h"
#include "cashRedPacket/core/RedPacketCoreComponents.h"
#include "framework/FoundationComponents.h"
#include "framework/FrameworkComponents.h"
#include "framework/GameUiFrameworkComponents.h"
#include "framework/GameplayComponents.h"
#include "game/GameWindowComponents.h"
#include "cashRedPacket/ui/RedPacketUiComponents.h"
#include "net/NetComponents.h"

namespace songquiz {

void RegisterAllComponents() {
    engine::RegisterUiComponents();
    engine::RegisterAudioComponents();
    RegisterFoundationComponents();
    RegisterFrameworkComponents();
    RegisterGameplayComponents();
    RegisterGameUiFrameworkComponents();
    RegisterGameWindowComponents();
    RegisterNetComponents();
    vumo::cashRedPacket::RegisterRedPacketCoreComponents();
    VumoGames::ad::RegisterAdComponents();
    vumo::cashRedPacket::RegisterRedPacketUiComponents();
    engine::ComponentFactory::Register<EngineDemo>("EngineDemo");
}

std::string RegisterScenes(engine::Runtime& runtime) {
    auto& scenes = runtime.engine().Scenes();
    scenes.Register("EngineDemo", [](engine::Scene&) { engine::Layout::Instantiate("Engine/Demo"); });
    return "EngineDemo";
}

}  // namespace songquiz
