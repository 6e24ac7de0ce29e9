#pragma once
// The game's sound effects: named clips played on pooled audio objects (the ObjectPool on the
// same object), switched by the player preference "sound_enabled". One manager survives scene
// changes; a later copy destroys its object.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/runtime/PublishedInstance.h"
#include "framework/util/ObjectPool.h"

class SoundFx;

class SoundManager : public engine::Component {
public:
    static constexpr const char* kSoundEnabled = "sound_enabled";
    // A play is handed back this long after its clip's end (looped ones too).
    static constexpr float kReturnDelay = 0.1f;

    static SoundManager* Instance() { return instance.Get(); }

    std::vector<std::shared_ptr<engine::AudioClip>> sounds;  // layouts give resource paths
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> nameToSound;
    engine::Handle<ObjectPool> soundPool;

    // Nothing for an unknown name.
    void PlaySound(std::string_view name, bool loop = false);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop = false);
    // Returns every source below the manager holding that name's clip to the pool at once.
    void StopSound(std::string_view name);
    void AddSounds(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
    void RemoveSounds(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
    void SetSoundEnabled(bool enabled);
    void ToggleSound();

    // A clip's name without its resource folders ("Sounds/click" is "click").
    static std::string ClipName(const engine::AudioClip& clip);

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Routine ReturnLater(engine::Handle<SoundFx> fx, uint64_t serial, float seconds);

    static inline PublishedInstance<SoundManager> instance;
};
