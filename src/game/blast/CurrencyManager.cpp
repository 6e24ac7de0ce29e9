/*
 * Loads the coin balance, shows it in shortened form and saves it again on every AddCoins call,
 * which takes a negative amount for a purchase.
 */
#include "game/blast/CurrencyManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace blast {
namespace Prefs = engine::PlayerPrefs;

void CurrencyManager::Reflect(engine::FieldVisitor& v) {
    v.Field("coins", coins);
    v.Field("coinsText", coinsText);
}

void CurrencyManager::Awake() {
    instance_.Publish(this);
    coins = float(Prefs::GetInt(kCoinsKey, kStartCoins));
}

void CurrencyManager::OnDestroy() {
    instance_.Withdraw(this);
}

void CurrencyManager::Start() {
    coins = float(Prefs::GetInt(kCoinsKey, kStartCoins));
    Show();
}

void CurrencyManager::AddCoins(float n) {
    coins += n;
    Show();
    Prefs::SetInt(kCoinsKey, int(std::lround(coins)));
}

void CurrencyManager::Show() {
    if (auto* t = coinsText.Get()) t->text = GetSuffix((long long)std::lround(coins));
}

// Numbers below 10000, negatives included, are printed whole; larger ones keep three leading
// digits, cut and not rounded. 12999 has 5 digits, so group is 1 and the result is 12.9K; 123456
// gives 123K and 1234567 gives 1.23M.
std::string CurrencyManager::GetSuffix(long long num) {
    if (num < 10000) return std::to_string(num);
    static constexpr const char* kSuffixes[] = {"", "K", "M", "B", "T", "Qa", "Qi", "S"};
    std::string d = std::to_string(num);
    size_t L = d.size();
    size_t group = (L - 1) / 3;
    const char* suffix = group < std::size(kSuffixes) ? kSuffixes[group] : "";
    switch (L % 3) {
        case 0:
            return d.substr(0, 3) + suffix;
        case 2:
            return d.substr(0, 2) + "." + d.substr(2, 1) + suffix;
        default:
            return d.substr(0, 1) + "." + d.substr(1, 2) + suffix;
    }
}

}  // namespace blast
