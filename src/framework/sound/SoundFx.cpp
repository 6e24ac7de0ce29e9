#include "framework/sound/SoundFx.h"

#include "engine/core/GameObject.h"

void SoundFx::Awake() {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = gameObject().AddComponent<engine::AudioSource>();
    // Reactivating a pooled object must not replay its last clip.
    source->playOnAwake = false;
    audioSource = engine::Handle<engine::AudioSource>(source);
}
