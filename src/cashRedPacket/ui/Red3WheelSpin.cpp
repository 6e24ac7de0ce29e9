/*
 * Runs a light around a ring of prize cells and blinks the lamps beside it. Start finds the target
 * cell and turns it into an end position several laps ahead; Step, fed with the elapsed time,
 * eases currId from startId to endId and wraps it back onto a cell for Highlight. lastResult
 * carries the stopping cell into the next spin, so successive spins join up. The lamp routine
 * shares no state with the spin.
 */
#include "cashRedPacket/ui/Red3WheelSpin.h"

#include <algorithm>
#include <cmath>

#include "cashRedPacket/ui/RedPacketSoundManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace vumo::cashRedPacket {

void Red3WheelSpin::Start(int areaId) {
    const int count = int(cells_.size());
    if (count == 0) return;
    // Taken before the search overwrites lastResult. If no cell matches, lastResult keeps its
    // value and the light returns to this cell after three laps.
    startId = lastResult;
    for (int i = 0; i < count; ++i) {
        Red3WheelItem* cell = cells_[size_t(i)].Get();
        if (cell && cell->GetTemplate().areaId == areaId) {
            lastResult = i;
            break;
        }
    }
    engine::Log::Info(engine::Str("Red3 wheel stops on cell ", lastResult));
    // With 8 cells, a start on 6 and the prize on 2, endId is 26: the light travels 20 cells and
    // ends on 26 % 8 = 2.
    endId = lastResult + kLaps * count;
    rotateTimer = 0;
    currId = float(startId);
    isStart = true;
}

bool Red3WheelSpin::Step(float dt) {
    if (!isStart) return false;
    rotateTimer += dt;
    bool stopped = false;
    if (rotateTimer >= kSpinSeconds) {
        rotateTimer = kSpinSeconds;
        isStart = false;
        // Set outright, so that float rounding in the easing can't leave the light a cell short.
        currId = float(endId);
        stopped = true;
    } else {
        currId = float(startId) + float(endId - startId) * SmootherStep(rotateTimer / kSpinSeconds);
    }
    const int count = int(cells_.size());
    if (count > 0) {
        int cell = int(std::floor(currId)) % count;
        if (cell != highlighted) {
            // While nothing is highlighted yet (-1), the first move is silent and isn't counted.
            if (highlighted >= 0) {
                ++ticks;
                RedPacketSoundManager::Instance().PlaySound(RedPacketSoundManager::wheelItem, 1);
            }
            Highlight(cell);
        }
    }
    return stopped;
}

void Red3WheelSpin::Highlight(int cell) {
    for (size_t i = 0; i < cells_.size(); ++i)
        if (Red3WheelItem* item = cells_[i].Get()) item->SetChose(int(i) == cell);
    highlighted = cell;
}

void Red3WheelSpin::ShowLamps(const std::vector<engine::Handle<engine::Image>>& lamps, bool state,
                              const std::string& lightSprite, const std::string& noLightSprite) {
    for (size_t i = 0; i < lamps.size(); ++i) {
        engine::Image* lamp = lamps[i].Get();
        if (!lamp) continue;
        const bool odd = i % 2 == 1;
        // With state true lamps 0, 2, 4 are lit; with state false lamps 1, 3, 5 are.
        const std::string& want = (!state && odd) || (state && !odd) ? lightSprite : noLightSprite;
        if (lamp->sprite != want) lamp->sprite = want;
    }
}

void Red3WheelSpin::StartLamps(engine::Component& owner, engine::GameObject* lightList,
                               const std::string& lightSprite, const std::string& noLightSprite) {
    std::vector<engine::Handle<engine::Image>> lamps;
    if (lightList)
        for (int i = 0; i < lightList->childCount(); ++i)
            if (engine::GameObject* child = lightList->GetChild(i))
                if (auto* image = child->GetComponent<engine::Image>()) lamps.emplace_back(image);
    owner.StartRoutine(Lamps(std::move(lamps), lightSprite, noLightSprite), "Red3Wheel.Lamps");
}

engine::Routine Red3WheelSpin::Lamps(std::vector<engine::Handle<engine::Image>> lamps,
                                     std::string lightSprite, std::string noLightSprite) {
    bool state = false;
    for (;;) {
        state = !state;
        ShowLamps(lamps, state, lightSprite, noLightSprite);
        co_await engine::WaitSeconds{kLampSeconds};
    }
}

}  // namespace vumo::cashRedPacket
