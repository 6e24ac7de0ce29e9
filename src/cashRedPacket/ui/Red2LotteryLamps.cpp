#include "cashRedPacket/ui/Red2LotteryLamps.h"

#include <algorithm>

namespace vumo::cashRedPacket {

void Red2LotteryLamps::Collect(engine::GameObject* parent) {
    lamps_.clear();
    if (!parent) return;
    for (engine::Image* image : parent->GetComponentsInChildren<engine::Image>(true))
        if (&image->gameObject() != parent) lamps_.emplace_back(image);
}

void Red2LotteryLamps::Flip() {
    lightState_ = !lightState_;
    for (size_t i = 0; i < lamps_.size(); ++i) {
        engine::Image* lamp = lamps_[i].Get();
        if (!lamp) continue;
        bool lit = lightState_ == (i % 2 == 0);
        const std::string& sprite = lit ? haveLight : noLight;
        if (lamp->sprite != sprite) lamp->sprite = sprite;
    }
}

float Red2LotteryLamps::Smootherstep(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * t * (t * (6 * t - 15) + 10);
}

}  // namespace vumo::cashRedPacket
