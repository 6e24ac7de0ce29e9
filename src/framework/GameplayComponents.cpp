#include "framework/GameplayComponents.h"

#include "engine/core/ComponentFactory.h"
#include "framework/BuyBoosterButton.h"
#include "framework/BuyCoinsBar.h"
#include "framework/BuyLivesBar.h"
#include "framework/BuyLivesWindow.h"
#include "framework/BuyPropsWindow.h"
#include "framework/CoinsSystem.h"
#include "framework/LivesSystem.h"

void RegisterGameplayComponents() {
    namespace ComponentFactory = engine::ComponentFactory;
    ComponentFactory::Register<LivesSystem>("LivesSystem");
    ComponentFactory::Register<CoinsSystem>("CoinsSystem");
    ComponentFactory::Register<BuyLivesWindow>("BuyLivesWindow");
    ComponentFactory::Register<BuyPropsWindow>("BuyPropsWindow");
    ComponentFactory::Register<BuyBoosterButton>("BuyBoosterButton");
    ComponentFactory::Register<BuyLivesBar>("BuyLivesBar");
    ComponentFactory::Register<BuyCoinsBar>("BuyCoinsBar");
}
