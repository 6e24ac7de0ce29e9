#pragma once
// Energy: a level costs one (when it starts, or when it is lost), and one comes back after
// every interval of play while the game's scene is open.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/runtime/PublishedInstance.h"

namespace blast {

class EnergySystem final : public engine::Component {
public:
    static constexpr const char* kCurrentEnergyKey = "CURRENT_ENERGY";
    static constexpr const char* kLastEnergyDateKey = "LAST_ENERGY_DATE";
    static EnergySystem* instance() { return instance_.Get(); }

    bool alwaysDecreaseEnergy = false;
    int maxEnergy = 5;
    int minutesToAddEnergy = 10;
    int currentEnergy = 0;
    engine::Ref<engine::Text> energyText;
    double currentDateTime = 0;  // milliseconds since the epoch
    double lastEnergyTime = 0;

    void AddEnergy(int n);
    void BuyEnergy(int price);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void Show();
    static inline PublishedInstance<EnergySystem> instance_;
    bool started_ = false;
};

}  // namespace blast
