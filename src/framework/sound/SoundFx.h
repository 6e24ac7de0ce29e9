#pragma once
// On each pooled audio object of the sound manager.
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SoundFx : public engine::Component {
public:
    engine::Handle<engine::AudioSource> audioSource;
    // Counts the plays on this object, so a scheduled return only ends the play it was made for.
    uint64_t playSerial = 0;

    void Awake() override;
};
