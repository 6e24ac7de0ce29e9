#pragma once
// Plays a clip. The source keeps its own time from the unscaled frame time, so playback
// position is exact on the manual clock; the mixer follows its state.
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

struct Mix_Chunk;

namespace engine {

class AudioService;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;  // assigning another clip stops playback
    bool loop = false;
    float volume = 1;   // 0..1
    bool mute = false;  // silences without touching volume
    bool playOnAwake = true;

    void Play();  // from the start, or from a time set while stopped
    void PlayDelayed(float seconds);
    void Pause();
    void UnPause();  // only resumes a paused source
    void Stop();
    // True while playing or waiting out a delay; false once paused or stopped.
    bool isPlaying() const { return state_ != State::Stopped && !paused_; }
    bool isPaused() const { return paused_; }
    float time() const { return float(time_); }
    void SetTime(float seconds);

    // Magnitudes of the bins of the output around the playback position (out.size() bins from a
    // real FFT of twice as many mono samples, Hann windowed, scaled |X|*2/N*volume). Zeros when
    // nothing sounds.
    void GetSpectrumData(std::span<float> out) const;

    // The mixer channel sounding this source, -1 when none.
    int mixerChannel() const { return channel_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(FieldVisitor& v) override;

private:
    friend class AudioService;
    enum class State { Stopped, Delayed, Playing };

    void Begin(double delay);
    // Called by the service once per frame with the unscaled frame time.
    void Advance(double dt, int frame);
    void StartOutput(double at);
    void StopOutput();
    void SilenceOutput();  // stops the mixer channel, to restart from time_ later
    void ApplyVolume();
    void Detach();  // the service is going away

    State state_ = State::Stopped;
    bool paused_ = false;
    double time_ = 0;
    double delay_ = 0;
    double pendingStart_ = 0;  // SetTime while stopped: where the next Play starts
    int startFrame_ = -1;      // the frame Play happened in does not advance time
    std::shared_ptr<AudioClip> playing_;
    AudioService* service_ = nullptr;
    int channel_ = -1;
    int mixVolume_ = -1;
    bool mixLooping_ = false;
    bool outputStale_ = false;  // the mixer must restart at time_ when resumed
    std::unique_ptr<Mix_Chunk> chunk_;
};

}  // namespace engine
