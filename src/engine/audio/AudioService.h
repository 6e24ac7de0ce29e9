#pragma once
// The sound device: SDL audio and SDL_mixer, the mixer channels lent to playing sources, and the
// clock of every source. Runs silent (sources still keep time) when no device opens.
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class AudioSource;

// Where the sound goes: the sound card, SDL's "dummy" device (decodes, mixes and keeps time
// without a card), or nowhere: no device at all, sources keep time and clips still decode.
enum class AudioOutput { Device, Dummy, None };

class AudioService final : public Service {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kMixerChannels = 32;

    // Headless opens SDL's "dummy" driver, which still decodes, mixes and keeps time.
    explicit AudioService(bool headless);
    explicit AudioService(AudioOutput output);
    ~AudioService() override;
    // The installed service, null when none.
    static AudioService* Current();

    bool open() const { return open_; }
    void Update() override;
    void Shutdown() override;

    // Listener state, applied to every source.
    void ApplyListener();

private:
    friend class AudioSource;
    void Track(AudioSource* source);
    void Untrack(AudioSource* source);
    int AcquireChannel(AudioSource* source);
    void ReleaseChannel(int channel);
    void Close();

    bool open_ = false;
    bool sdlAudio_ = false;
    bool channelsExhaustedLogged_ = false;
    std::vector<AudioSource*> sources_;  // null slots are compacted after each Update
    bool holes_ = false;
    std::vector<AudioSource*> owners_;  // per mixer channel
};

void InstallAudio(Engine& engine, bool headless);
void InstallAudio(Engine& engine, AudioOutput output);
void RegisterAudioComponents();

}  // namespace engine
