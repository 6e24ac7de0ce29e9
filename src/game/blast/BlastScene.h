#pragma once
// Registers the tap-to-blast game's components and its scene, "Game".
namespace engine {
class SceneManager;
}

namespace blast {

void RegisterBlastComponents();
void RegisterBlastScene(engine::SceneManager& scenes);

}  // namespace blast
