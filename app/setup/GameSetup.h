#pragma once
// Registers the component types and scenes of the game and chooses the first scene.
#include <string>

namespace engine {
class Runtime;
}

namespace songquiz {

// Registers every component type (engine and game) with the component factory.
void RegisterAllComponents();
// Registers the scenes; returns the name of the scene to open first.
std::string RegisterScenes(engine::Runtime& runtime);
// The scene a start asked for, or the consent scene "Home" when it is a game scene and the
// player has not agreed to the privacy policy yet.
std::string SceneToOpen(const std::string& requested);

}  // namespace songquiz
