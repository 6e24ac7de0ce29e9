/*
 * Holds the coin balance and publishes its instance from Awake until OnDestroy, so that purchases
 * can read coins and change them with AddCoins; writing the field directly neither saves nor
 * redraws it.
 */
#pragma once
// The coins of the tap-to-blast game, kept in the "COINS" preference.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/runtime/PublishedInstance.h"

namespace blast {

class CurrencyManager final : public engine::Component {
public:
    static constexpr const char* kCoinsKey = "COINS";
    // The balance used while none has been stored yet.
    static constexpr int kStartCoins = 100;
    static CurrencyManager* instance() { return instance_.Get(); }

    float coins = 0;
    engine::Ref<engine::Text> coinsText;

    void AddCoins(float n);
    static std::string GetSuffix(long long num);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void Show();
    static inline PublishedInstance<CurrencyManager> instance_;
};

}  // namespace blast
