/*
 * Makes the blast game known to the engine in two steps: component names for the factory, then a
 * builder for the scene "Game". The builder is a lambda, so its layouts are instantiated when the
 * scene manager calls it, not at registration. Register the components before the scene is first
 * loaded.
 */
#include "game/blast/BlastScene.h"

#include "engine/core/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/layout/Layout.h"
#include "engine/physics/Collider2D.h"
#include "game/blast/BlastWidgets.h"
#include "game/blast/Booster.h"
#include "game/blast/CurrencyManager.h"
#include "game/blast/EnergySystem.h"
#include "game/blast/GameManager.h"
#include "game/blast/ItemSpawner.h"
#include "game/blast/LevelLayout.h"
#include "game/blast/LevelManager.h"
#include "game/blast/MatchItem.h"
#include "game/blast/TargetUI.h"
#include "game/blast/TimedRewards.h"

namespace blast {

void RegisterBlastComponents() {
    engine::RegisterPhysicsComponents();
    using engine::ComponentFactory::Register;
    // GameManager is the first name registered below and stands for the whole list, so a repeated
    // call adds nothing twice. Registering that name anywhere else beforehand would skip the list.
    if (engine::ComponentFactory::Has("GameManager")) return;
    Register<GameManager>("GameManager");
    Register<LevelLayout>("LevelLayout");
    Register<TargetUI>("TargetUI");
    Register<MatchItem>("MatchItem");
    Register<TargetAnimal>("TargetAnimal");
    Register<ItemSpawner>("ItemSpawner");
    Register<LevelManager>("LevelManager");
    Register<StartPosition>("StartPosition");
    Register<CurrencyManager>("CurrencyManager");
    Register<EnergySystem>("EnergySystem");
    Register<Booster>("Booster");
    Register<Reward>("Reward");
    Register<TimedRewards>("TimedRewards");
    Register<TimedRewardsInterface>("TimedRewardsInterface");
    Register<BlastBurst>("BlastBurst");
    Register<BlastButton>("BlastButton");
    Register<BlastBackAction>("BlastBackAction");
}

void RegisterBlastScene(engine::SceneManager& scenes) {
    scenes.Register("Game", [](engine::Scene&) {
        engine::Layout::Instantiate("Blast/BlastGame");
        engine::Layout::Instantiate("Prefabs/MessageHandler");
    });
}

}  // namespace blast
