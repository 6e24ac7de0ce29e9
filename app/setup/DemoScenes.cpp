/*
 * Adds two scenes to the scene manager as callbacks, so nothing is built until a scene is loaded:
 * one instantiates a layout, the other creates an object with a single component.
 */
#include "setup/DemoScenes.h"

#include "demo/UIFrameworkDemoStart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/layout/Layout.h"

namespace songquiz {

void RegisterDemoScenes(engine::SceneManager& scenes) {
    scenes.Register("EngineDemo",
                    [](engine::Scene&) { engine::Layout::Instantiate("Engine/Demo"); });
    scenes.Register("FrameworkDemo", [](engine::Scene&) {
        engine::GameObject::Create("FrameworkDemo")
            ->AddComponent<vumo::uiframework::UIFrameworkDemoStart>();
    });
}

}  // namespace songquiz
