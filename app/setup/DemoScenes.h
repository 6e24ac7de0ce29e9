#pragma once
// Scenes that show the engine's controls and the window framework on their own.
namespace engine {
class SceneManager;
}

namespace songquiz {

// "EngineDemo": the engine's controls; "FrameworkDemo": the window framework's demo window.
void RegisterDemoScenes(engine::SceneManager& scenes);

}  // namespace songquiz
