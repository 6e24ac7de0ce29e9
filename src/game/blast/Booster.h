#pragma once
// A booster button of the game interface (shuffle, five more moves, bomb) and its purchase.
// Charges live in the "BOOSTER_<type>" preference, read and written there on every use, so
// buttons of one type share them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/blast/BlastTypes.h"

namespace blast {

class Booster final : public engine::Component {
public:
    RewardType type = RewardType::ITEM_SHUFFLER;
    int currentCount = 0;
    engine::Ref<engine::Text> countText;
    int price = 100;

    static std::string Key(RewardType type);
    static int Count(RewardType type);
    // Adds charges to the shared count and refreshes every button of that type.
    static void AddCharges(RewardType type, int num);

    void AddItem(int num) { AddCharges(type, num); }
    void OnClickBooster();
    void OnClickBomb();
    void BuyBooster();
    void ShuffleItems();
    void Refresh();

    void Awake() override;
    void Start() override { Refresh(); }
    void Reflect(engine::FieldVisitor& v) override;

private:
    bool UseCharge();
    static engine::Routine Shuffle();
};

}  // namespace blast
