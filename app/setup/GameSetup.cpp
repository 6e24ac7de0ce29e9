#include "setup/GameSetup.h"

#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/layout/Layout.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UIService.h"
#include "setup/EngineDemo.h"

namespace songquiz {

void RegisterAllComponents() {
    engine::RegisterUiComponents();
    engine::ComponentFactory::Register<EngineDemo>("EngineDemo");
}

std::string RegisterScenes(engine::Runtime& runtime) {
    auto& scenes = runtime.engine().Scenes();
    scenes.Register("EngineDemo", [](engine::Scene&) { engine::Layout::Instantiate("Engine/Demo"); });
    return "EngineDemo";
}

}  // namespace songquiz
