#pragma once
// The combo counter: each hit shows the count, pulses it, and restarts a countdown that the
// slider shows draining; when it runs out the combo ends and the counter hides.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class HitManager : public engine::Component {
public:
    static HitManager* Instance() { return instance_.Get(); }

    engine::Ref<engine::GameObject> hit;  // a child, so hiding it leaves this counting
    engine::Ref<engine::Text> hitTimes;
    engine::OptionalRef<engine::Slider> hitWaitTime;
    engine::OptionalRef<engine::GameObject> hit_1, hit_2, hit_3;
    float countdown = 0;
    bool startHit = false;
    int hitNum = 0;

    void ShowHit();
    void StopHit();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void Pulse(size_t slot, engine::GameObject* object);

    static inline engine::Handle<HitManager> instance_;
    std::array<engine::SequenceRef, 4> pulses_;  // the decorations' and the count's
};
