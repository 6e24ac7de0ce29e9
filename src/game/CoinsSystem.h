#pragma once
// The player's gold, stored under "num_coins"; never below 0.
#include "engine/core/Component.h"
#include "framework/config/CallbackList.h"

class CoinsSystem : public engine::Component {
public:
    static constexpr const char* CoinsKey = "num_coins";

    using CoinsList = VumoGames::Config::CallbackList<int>;
    CoinsList onCoinsUpdated;  // the new gold count

    void BuyCoins(int amount);
    void SpendCoins(int amount);
    // No immediate call; the id removes it.
    int Subscribe(CoinsList::Callback callback) { return onCoinsUpdated.Add(std::move(callback)); }
    void Unsubscribe(int id) { onCoinsUpdated.Remove(id); }

    static int Coins();
    // The one held by the main component (the first in the loaded scenes), or null.
    static CoinsSystem* Find();

private:
    void Store(int coins);
};
