#pragma once
// The blinking lamps around the strategy-"B" lotteries: every 0.75 s the even and the odd lamps
// swap between the lit and the dark picture, the even ones lit first. The spins of the wheels
// ease with smootherstep.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace vumo::cashRedPacket {

class Red2LotteryLamps {
public:
    static constexpr float kBlinkSeconds = 0.75f;

    // The lamp images below `parent`, in layout order (the parent's own image left out).
    void Collect(engine::GameObject* parent);
    // One blink: flips the phase and shows it.
    void Flip();
    bool lightState() const { return lightState_; }
    size_t Count() const { return lamps_.size(); }

    std::string haveLight, noLight;

    // Blinks the owner's lamps for as long as the owner lives (a window may go before the
    // controller that runs the routine).
    template <class Owner>
    static engine::Routine Blink(engine::Handle<Owner> owner, Red2LotteryLamps Owner::*lamps) {
        while (Owner* o = owner.Get()) {
            (o->*lamps).Flip();
            co_await engine::WaitSeconds{kBlinkSeconds};
        }
    }
    // t³(t(6t − 15) + 10) of t clamped to 0..1.
    static float Smootherstep(float t);

private:
    std::vector<engine::Handle<engine::Image>> lamps_;
    bool lightState_ = false;
};

}  // namespace vumo::cashRedPacket
