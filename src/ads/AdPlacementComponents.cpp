/*
 * Makes PuzzleADManager creatable by its name through the component factory.
 */
#include "ads/AdPlacementComponents.h"

#include "ads/PuzzleADManager.h"
#include "engine/core/ComponentFactory.h"

void RegisterAdPlacementComponents() {
    engine::ComponentFactory::Register<PuzzleADManager>("PuzzleADManager");
}
