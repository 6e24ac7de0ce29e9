#pragma once
// The background music: one audio source switched between named clips, muted and stopped by
// the player preference "music_enabled".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/runtime/PublishedInstance.h"

class BackgroundMusic : public engine::Component {
public:
    static constexpr const char* kMusicEnabled = "music_enabled";
    static constexpr const char* kSoundEnabled = "sound_enabled";
    static constexpr const char* kGameMusic = "BGM_Game";
    static constexpr float kSwitchDelay = 0.5f;

    static BackgroundMusic* Instance() { return instance.Get(); }
    // Where the playing source is handed (the spectrum bars of the quiz screen).
    static inline std::function<void(engine::AudioSource*)> spectrumSink;

    engine::Handle<engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> clipBacks;  // layouts give resource paths
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips;

    // Plays the named clip after kSwitchDelay; an unknown name keeps the current clip.
    void SwitchMusic(std::string_view name);
    void OnMusicButtonPressed(bool off);
    void Suspend();
    void Continue();
    void SetMute(bool paused);
    void SetVolume(bool on);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    bool MusicEnabled() const;
    void HandToSpectrum();

    static inline PublishedInstance<BackgroundMusic> instance;
};
