/*
 * Keeps the gold in PlayerPrefs and sends each change through Store, which saves before it
 * notifies, so a listener that calls Coins() reads the new value.
 */
#include "game/CoinsSystem.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/runtime/SingletonBehaviour.h"

int CoinsSystem::Coins() {
    return engine::PlayerPrefs::GetInt(CoinsKey);
}

void CoinsSystem::BuyCoins(int amount) {
    Store(Coins() + amount);
}

void CoinsSystem::SpendCoins(int amount) {
    // Spending 50 out of 30 leaves 0; refusing a purchase is up to the caller.
    Store(std::max(0, Coins() - amount));
}

void CoinsSystem::Store(int coins) {
    engine::PlayerPrefs::SetInt(CoinsKey, coins);
    onCoinsUpdated.ForEach([coins](auto& f) { f(coins); });
}

CoinsSystem* CoinsSystem::Find() {
    for (engine::GameObject* root : singleton_detail::LoadedRoots())
        if (auto* found = root->GetComponentInChildren<CoinsSystem>()) return found;
    return nullptr;
}
