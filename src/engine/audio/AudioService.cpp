/*
 * Opens the mixer, advances the playing sources on each Update and lends them mixer channels.
 * Sources register through Track when they begin to play, borrow a channel when they have
 * something to sound, and leave through Untrack. Volume and pause changes arrive through the
 * listener's handler and are applied in ApplyListener. When no mixer opens, the same clocks run
 * without channels.
 */
#include "engine/audio/AudioService.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Names the service constructed last. The destructor clears it only if it still points to that
// service, so destroying an older one leaves a newer one installed.
AudioService* gCurrent = nullptr;

// Exactly the clip format: SDL converts for the device, so clips never need resampling here.
bool OpenMixer() {
    // The final 0 allows no change of format, so the mixer keeps the requested one whatever the
    // device uses.
    if (Mix_OpenAudioDevice(AudioService::kFrequency, AUDIO_S16SYS, AudioService::kChannels, 1024,
                            nullptr, 0) != 0)
        return false;
    Mix_AllocateChannels(AudioService::kMixerChannels);
    return true;
}
}  // namespace

AudioService::AudioService(bool headless)
    : AudioService(headless ? AudioOutput::Dummy : AudioOutput::Device) {}

AudioService::AudioService(AudioOutput output) : owners_(kMixerChannels, nullptr) {
    gCurrent = this;
    // The handler is a plain function pointer, so the lambda captures nothing and goes through
    // gCurrent. Once the service is gone it does nothing.
    AudioListener::SetChangeHandler([] {
        if (gCurrent) gCurrent->ApplyListener();
    });
    if (output == AudioOutput::None) {
        // Nothing to open, nothing to wait for at exit.
        ApplyListener();
        return;
    }
    const bool headless = output == AudioOutput::Dummy;
    // Override priority makes the hint win over an SDL_AUDIODRIVER environment variable.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    sdlAudio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (sdlAudio_) {
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        open_ = OpenMixer();
    }
    if (!open_ && !headless) {
        // No sound card: the dummy driver still decodes and mixes, so the game behaves the same.
        Log::Warning(Str("Audio device unavailable (", SDL_GetError(), "); playing silently"));
        // The driver is chosen when the subsystem starts, so it has to be shut down before the new
        // hint can take effect.
        if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        sdlAudio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ = sdlAudio_ && OpenMixer();
    }
    if (!open_) Log::Error(Str("Audio cannot open: ", Mix_GetError(), "; sources keep time only"));
    ApplyListener();
}

AudioService::~AudioService() {
    Close();
    if (gCurrent == this) gCurrent = nullptr;
}

AudioService* AudioService::Current() {
    return gCurrent;
}

void AudioService::Update() {
    const float dt = Time::unscaledDeltaTime();
    const int frame = Time::frameCount();
    if (!AudioListener::paused()) {
        // By index: a source may start another one while advancing.
        for (size_t i = 0; i < sources_.size(); ++i)
            if (auto* s = sources_[i]) s->Advance(dt, frame);
    }
    // Erasing waits until the loop is over, because shifting the list during it would make the
    // index skip a source.
    if (holes_) {
        std::erase(sources_, nullptr);
        holes_ = false;
    }
}

void AudioService::Shutdown() {
    Close();
}

void AudioService::Close() {
    // Sources forget their channel and service before the mixer closes, so none of them releases a
    // channel afterwards. A second call, as when the destructor follows Shutdown, finds an empty
    // list and both flags false.
    for (auto* s : sources_)
        if (s) s->Detach();
    sources_.clear();
    std::fill(owners_.begin(), owners_.end(), nullptr);
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        open_ = false;
    }
    if (sdlAudio_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudio_ = false;
    }
}

// Pausing gives up the channels and marks those sources stale; resuming restarts stale ones from
// their kept time. A source paused on its own stays silent until its own UnPause.
void AudioService::ApplyListener() {
    const bool paused = AudioListener::paused();
    for (auto* s : sources_) {
        if (!s || s->channel_ < 0) continue;  // silent sources resume below
        s->ApplyVolume();
        if (paused || s->paused_) s->SilenceOutput();
    }
    if (!paused)
        for (auto* s : sources_)
            if (s && s->outputStale_ && !s->paused_) s->StartOutput(s->time_);
}

void AudioService::Track(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

// Blanks the slot and does not erase it, since a source can stop itself from inside Update's loop.
void AudioService::Untrack(AudioSource* source) {
    for (auto& s : sources_)
        if (s == source) {
            s = nullptr;
            holes_ = true;
        }
}

// Lends the lowest free channel, or answers -1 when the mixer is closed or all are taken. The
// caller then keeps time without sound.
int AudioService::AcquireChannel(AudioSource* source) {
    if (!open_) return -1;
    for (int ch = 0; ch < kMixerChannels; ++ch)
        if (!owners_[ch]) {
            owners_[ch] = source;
            return ch;
        }
    if (!channelsExhaustedLogged_) {
        Log::Warning(
            Str("All ", kMixerChannels, " mixer channels are busy; a source plays silently"));
        channelsExhaustedLogged_ = true;
    }
    return -1;
}

void AudioService::ReleaseChannel(int channel) {
    if (channel < 0 || channel >= kMixerChannels) return;
    // Halted before the slot is freed, so the mixer has stopped reading the old owner's samples by
    // the time the channel is lent again.
    if (open_) Mix_HaltChannel(channel);
    owners_[channel] = nullptr;
}

void InstallAudio(Engine& engine, bool headless) {
    engine.AddService(std::make_unique<AudioService>(headless));
}

void InstallAudio(Engine& engine, AudioOutput output) {
    engine.AddService(std::make_unique<AudioService>(output));
}

void RegisterAudioComponents() {
    ComponentFactory::Register<AudioSource>("AudioSource");
}

}  // namespace engine
