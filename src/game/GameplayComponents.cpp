/*
 * Ties the lives, coins, hint purchase and ad bubble classes to their factory keys. Windows go in
 * by WindowType value, the rest by a text name equal to the class name.
 */
#include "game/GameplayComponents.h"

#include "engine/core/ComponentFactory.h"
#include "game/ADBubble.h"
#include "game/ADBubbleManager.h"
#include "game/AdBubbleWindow.h"
#include "game/BuyBoosterButton.h"
#include "game/BuyCoinsBar.h"
#include "game/BuyLivesBar.h"
#include "game/BuyLivesWindow.h"
#include "game/BuyPropsWindow.h"
#include "game/CoinsSystem.h"
#include "game/LivesSystem.h"
#include "game/OnlineRewardBtn.h"
#include "game/PriceLabel.h"

// Call it before these keys are looked up. The alias only shortens the namespace inside this
// function; RegisterWindow is called without it because it takes the window's type value instead
// of a text key.
void RegisterGameplayComponents() {
    namespace ComponentFactory = engine::ComponentFactory;
    ComponentFactory::Register<LivesSystem>("LivesSystem");
    ComponentFactory::Register<CoinsSystem>("CoinsSystem");
    RegisterWindow<BuyLivesWindow>(WindowType::BuyLivesWindow);
    RegisterWindow<BuyPropsWindow>(WindowType::BuyPropsWindow);
    ComponentFactory::Register<BuyBoosterButton>("BuyBoosterButton");
    ComponentFactory::Register<BuyLivesBar>("BuyLivesBar");
    ComponentFactory::Register<BuyCoinsBar>("BuyCoinsBar");
    ComponentFactory::Register<ADBubbleManager>("ADBubbleManager");
    ComponentFactory::Register<ADBubble>("ADBubble");
    RegisterWindow<AdBubbleWindow>(WindowType::AdBubbleWindow);
    ComponentFactory::Register<OnlineRewardBtn>("OnlineRewardBtn");
    ComponentFactory::Register<PriceLabel>("PriceLabel");
}
