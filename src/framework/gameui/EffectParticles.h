#pragma once
// A timed effect part: plays for `duration` seconds each time its object is activated (for ever
// with `loop`). EffectHandler returns an effect to its pool once all its parts have stopped.
#include "engine/core/Component.h"

class EffectParticles : public engine::Component {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;

    bool IsPlaying() const { return playing_; }
    void Play();
    void Stop() { playing_ = false; }

    void Reflect(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0;
    bool playing_ = false;
};
