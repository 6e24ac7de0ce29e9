#pragma once
// The running light of the strategy-"C" lamp wheels: from the cell it last stopped on, at least
// two full laps (three laps plus the way to the prize), 5 s eased with smootherstep, and the
// lamps around the ring that blink in turn every 0.75 s. Plain state; the window steps it.
#include <string>
#include <vector>

#include "cashRedPacket/ui/Red3WheelItem.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace vumo::cashRedPacket {

class Red3WheelSpin {
public:
    static constexpr float kSpinSeconds = 5;
    static constexpr float kLampSeconds = 0.75f;
    static constexpr int kLaps = 3;

    static float SmootherStep(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

    // The cells under `rewardList`, in child order, each filled from the table row of its index
    // (only as many as both have); cell 0 highlighted.
    template <class Item, class Template>
    void TakeCells(engine::GameObject* rewardList, const std::vector<Template>& table);
    size_t CellCount() const { return cells_.size(); }
    Red3WheelItem* Cell(size_t i) const { return i < cells_.size() ? cells_[i].Get() : nullptr; }

    // Starts a spin towards the first cell with `areaId` (the previous cell when none has it).
    void Start(int areaId);
    // Advances a running spin; true on the frame it stops.
    bool Step(float dt);
    void Highlight(int cell);

    bool isStart = false;
    float rotateTimer = 0;
    int startId = 0, endId = 0, lastResult = 0;
    float currId = 0;
    int highlighted = -1;
    int ticks = 0;  // highlight changes during spins (each plays the wheel-tick sound)

    // Blinks the lamps under `lightList` on `owner`'s routines for as long as it lives.
    static void StartLamps(engine::Component& owner, engine::GameObject* lightList,
                           const std::string& lightSprite, const std::string& noLightSprite);
    static void ShowLamps(const std::vector<engine::Handle<engine::Image>>& lamps, bool state,
                          const std::string& lightSprite, const std::string& noLightSprite);

private:
    static engine::Routine Lamps(std::vector<engine::Handle<engine::Image>> lamps,
                                 std::string lightSprite, std::string noLightSprite);
    std::vector<engine::Handle<Red3WheelItem>> cells_;
};

template <class Item, class Template>
void Red3WheelSpin::TakeCells(engine::GameObject* rewardList, const std::vector<Template>& table) {
    cells_.clear();
    if (!rewardList) return;
    const size_t n = std::min<size_t>(size_t(rewardList->childCount()), table.size());
    for (size_t i = 0; i < size_t(rewardList->childCount()); ++i) {
        engine::GameObject* child = rewardList->GetChild(int(i));
        Item* item = child ? child->GetComponent<Item>() : nullptr;
        if (!item) continue;
        if (i >= n) {
            // A cell without a prize row stays out of the ring.
            child->SetActive(false);
            continue;
        }
        item->Init(table[i]);
        cells_.emplace_back(item);
    }
    highlighted = -1;
    for (auto& cell : cells_)
        if (cell) cell->SetChose(false);
    Highlight(0);
}

}  // namespace vumo::cashRedPacket
