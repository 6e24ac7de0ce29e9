#pragma once
// The game's start-up component for a test, made as the scene makes it; its configuration load
// is stopped at once, so the configuration stays the one the test sets.
#include "engine/core/GameObject.h"
#include "framework/startup/GameConfigManager.h"
#include "game/Main.h"

namespace gamefakes {

inline Main* MakeMain() {
    Main* main = engine::GameObject::Create("Main")->AddComponent<Main>();
    if (GameConfigManager* config = GameConfigManager::Instance()) config->StopAllRoutines();
    return main;
}

}  // namespace gamefakes
