/*
 * Turns the clips a layout names into a lookup by short name and plays one at a time on the
 * AudioSource of the same object. Awake must run first, since it fills the lookup and finds the
 * source; Start then begins the game music. The stored preference is read afresh at each decision,
 * and without a source the playback calls do nothing.
 */
#include "framework/sound/BackgroundMusic.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/sound/SoundManager.h"

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::HasKey;
using engine::PlayerPrefs::SetInt;

void BackgroundMusic::Reflect(engine::FieldVisitor& v) {
    std::vector<std::string> before;
    for (auto& clip : clipBacks) before.push_back(clip ? clip->resourcePath() : std::string());
    std::vector<std::string> paths = before;
    v.Field("clipBacks", paths);
    // The visitor works on paths, not clips. Equal lists mean it wrote nothing new, so the loaded
    // clips stay as they are.
    if (paths == before) return;
    clipBacks.clear();
    for (auto& path : paths) {
        auto clip = path.empty() ? nullptr : engine::AudioClip::Load(path);
        if (!clip) engine::Log::Error(engine::Str("BackgroundMusic: clip not found: ", path));
        clipBacks.push_back(std::move(clip));
    }
}

void BackgroundMusic::Awake() {
    // Only a missing preference is set to 1, so a stored choice of 0 survives later runs.
    if (!HasKey(kSoundEnabled)) SetInt(kSoundEnabled, 1);
    if (!HasKey(kMusicEnabled)) SetInt(kMusicEnabled, 1);
    instance.Publish(this);
    audioSource = engine::Handle<engine::AudioSource>(GetComponent<engine::AudioSource>());
    if (!audioSource) engine::Log::Error("BackgroundMusic: no AudioSource beside it");
    // Of two clips with the same short name, the later one in the list wins.
    for (auto& clip : clipBacks)
        if (clip) clips[SoundManager::ClipName(*clip)] = clip;
}

void BackgroundMusic::OnDestroy() {
    instance.Withdraw(this);
}

bool BackgroundMusic::MusicEnabled() const {
    return GetInt(kMusicEnabled) == 1;
}

void BackgroundMusic::HandToSpectrum() {
    if (spectrumSink) spectrumSink(audioSource.Get());
}

void BackgroundMusic::Start() {
    if (engine::AudioSource* source = audioSource.Get()) {
        source->mute = !MusicEnabled();
        source->Play();
    }
    SwitchMusic(kGameMusic);
    HandToSpectrum();
}

void BackgroundMusic::SwitchMusic(std::string_view name) {
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    // Comes before the lookup, so even an unknown name brings the mute flag in line with the
    // preference.
    source->mute = !MusicEnabled();
    auto it = clips.find(name);
    if (it == clips.end()) return;
    source->clip = it->second;
    source->PlayDelayed(kSwitchDelay);
}

void BackgroundMusic::OnMusicButtonPressed(bool off) {
    if (off) {
        SetInt(kMusicEnabled, 0);
        Suspend();
    } else {
        // The preference must be stored before Continue(), which reads it and returns early while
        // it is not 1.
        SetInt(kMusicEnabled, 1);
        Continue();
    }
}

void BackgroundMusic::Suspend() {
    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}

void BackgroundMusic::Continue() {
    engine::AudioSource* source = audioSource.Get();
    if (!source || !MusicEnabled()) return;
    source->mute = false;
    source->Play();
    HandToSpectrum();
}

void BackgroundMusic::SetMute(bool paused) {
    engine::AudioSource* source = audioSource.Get();
    if (!source || !MusicEnabled()) return;
    if (paused)
        source->Pause();
    else
        source->UnPause();
}

// Switching off only silences the source, and playback runs on. Switching on also lifts a pause
// made by SetMute(true), but leaves the mute flag alone.
void BackgroundMusic::SetVolume(bool on) {
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    if (on) {
        source->UnPause();
        source->volume = 1;
    } else {
        source->volume = 0;
    }
}
