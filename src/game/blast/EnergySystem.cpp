/*
 * Keeps the energy count and gives one back when an interval has run out. Start reads the wall
 * clock once, together with the stored time of the last interval; Update then advances that clock
 * by frame time and compares the two. After loading, the count changes through AddEnergy, which
 * also shows and saves it, whether energy is regained, bought or spent.
 */
#include "game/blast/EnergySystem.h"

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/gameui/MessageHandler.h"
#include "game/blast/BlastTypes.h"
#include "game/blast/CurrencyManager.h"
#include "game/blast/RoundTripTime.h"

namespace blast {
namespace Prefs = engine::PlayerPrefs;

void EnergySystem::Reflect(engine::FieldVisitor& v) {
    v.Field("alwaysDecreaseEnergy", alwaysDecreaseEnergy);
    v.Field("maxEnergy", maxEnergy);
    v.Field("minutesToAddEnergy", minutesToAddEnergy);
    v.Field("energyText", energyText);
}

void EnergySystem::Awake() {
    instance_.Publish(this);
    currentEnergy = Prefs::GetInt(kCurrentEnergyKey, maxEnergy);
}

void EnergySystem::OnDestroy() {
    instance_.Withdraw(this);
}

void EnergySystem::Start() {
    const int64_t now = engine::NowMillis();
    currentDateTime = double(now);
    std::string stored = Prefs::GetString(kLastEnergyDateKey);
    std::optional<int64_t> last = stored.empty() ? std::nullopt : ParseRoundTrip(stored);
    // An unreadable time is treated like a missing one: the interval starts now, and the new time
    // is saved for the next start to read.
    if (!last) {
        if (!stored.empty())
            engine::Log::Warning("EnergySystem: the stored energy time '" + stored +
                                 "' cannot be read; counting from now");
        last = now;
        Prefs::SetString(kLastEnergyDateKey, FormatRoundTrip(now));
    }
    lastEnergyTime = double(*last);
    currentEnergy = Prefs::GetInt(kCurrentEnergyKey, maxEnergy);
    Show();
    started_ = true;
}

void EnergySystem::Update() {
    if (!started_) return;
    currentDateTime += double(engine::Time::unscaledDeltaTime()) * 1000.0;
    // With 10 minutes the test passes after 600000 ms. The interval then restarts from now, even
    // at full energy, so a stored time 35 minutes old yields one energy and not three.
    if (currentDateTime > lastEnergyTime + double(minutesToAddEnergy) * 60000.0) {
        lastEnergyTime = currentDateTime;
        Prefs::SetString(kLastEnergyDateKey, FormatRoundTrip(int64_t(currentDateTime)));
        if (currentEnergy < maxEnergy) AddEnergy(1);
    }
}

// No upper limit applies here, so a purchase at 5 of 5 shows 6/5; Update is where maxEnergy stops
// the refill.
void EnergySystem::AddEnergy(int n) {
    currentEnergy += n;
    Show();
    Prefs::SetInt(kCurrentEnergyKey, currentEnergy);
}

void EnergySystem::BuyEnergy(int price) {
    CurrencyManager* coins = CurrencyManager::instance();
    MessageHandler* messages = MessageHandler::Instance();
    if (!coins || coins->coins < float(price)) {
        if (messages)
            messages->ShowMessage("You do not have enough coins", board::kMessageSeconds, kRed);
        return;
    }
    if (messages) messages->ShowMessage("Energy Purchased", board::kMessageSeconds, kGreen);
    coins->AddCoins(float(-price));
    AddEnergy(1);
}

void EnergySystem::Show() {
    if (auto* t = energyText.Get())
        t->text = std::to_string(currentEnergy) + "/" + std::to_string(maxEnergy);
}

}  // namespace blast
