#include "ads/AdPlacementComponents.h"

#include "ads/ADBubble.h"
#include "ads/ADBubbleManager.h"
#include "ads/AdBubbleWindow.h"
#include "ads/OnlineRewardBtn.h"
#include "ads/PuzzleADManager.h"
#include "engine/core/ComponentFactory.h"

void RegisterAdPlacementComponents() {
    engine::ComponentFactory::Register<PuzzleADManager>("PuzzleADManager");
    engine::ComponentFactory::Register<ADBubbleManager>("ADBubbleManager");
    engine::ComponentFactory::Register<ADBubble>("ADBubble");
    engine::ComponentFactory::Register<AdBubbleWindow>("AdBubbleWindow");
    engine::ComponentFactory::Register<OnlineRewardBtn>("OnlineRewardBtn");
}
