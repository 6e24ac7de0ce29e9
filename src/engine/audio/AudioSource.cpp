/*
 * Plays a clip by keeping its own clock and letting a mixer channel follow it. Begin registers
 * with the audio service, whose Update calls Advance to move time_ and to handle delay, looping
 * and the end of the clip. StartOutput points a mixer chunk into the clip's samples, and
 * StopOutput gives the channel back. As time_ is the reference, output can be dropped and
 * restarted from it, and a source without a channel still advances.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>
#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// One FFT setup shared by every source (spectra are read on the main thread), rebuilt only when
// the requested size changes.
struct SpectrumAnalyzer {
    int size = 0;
    kiss_fftr_cfg cfg = nullptr;
    std::vector<float> window, input;
    std::vector<kiss_fft_cpx> output;

    ~SpectrumAnalyzer() { kiss_fftr_free(cfg); }
    void Resize(int n) {
        // The size must be even, as kiss_fftr requires; the caller passes twice the number of
        // bins.
        if (n == size) return;
        kiss_fftr_free(cfg);
        cfg = kiss_fftr_alloc(n, 0, nullptr, nullptr);
        size = n;
        window.resize(n);
        input.resize(n);
        // A real transform of n samples yields n / 2 + 1 bins.
        output.resize(n / 2 + 1);
        // A Hann window fades the block's edges to reduce spectral leakage. For n = 4 the weights
        // are 0, 0.5, 1 and 0.5.
        for (int i = 0; i < n; ++i)
            window[i] = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * i / n);
    }
};

SpectrumAnalyzer& Analyzer() {
    static SpectrumAnalyzer analyzer;
    return analyzer;
}

}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // The channel must be halted before the members go, since the mixer reads through chunk_ and
    // the clip's samples.
    StopOutput();
    if (service_) service_->Untrack(this);
}

void AudioSource::Play() {
    Begin(0);
}

void AudioSource::PlayDelayed(float seconds) {
    Begin(std::max(0.f, seconds));
}

void AudioSource::Begin(double delay) {
    // Read first, because Stop resets it to 0.
    const double start = pendingStart_;
    Stop();
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning(Str("AudioSource on ", gameObject().Path(), " cannot play while disabled"));
        return;
    }
    service_ = AudioService::Current();
    if (!service_) {
        Log::Warning("AudioSource plays without an audio service: no sound and no time");
        return;
    }
    service_->Track(this);
    // Keeps the clip alive while the mixer reads its samples, even if clip is reassigned. Advance
    // compares the two to notice the change.
    playing_ = clip;
    time_ = std::min(start, double(playing_->length()));
    delay_ = delay;
    // Advance skips this frame, so a source started partway through it is not charged the whole
    // frame's time.
    startFrame_ = Time::frameCount();
    state_ = delay > 0 ? State::Delayed : State::Playing;
    if (state_ == State::Playing) StartOutput(time_);
}

void AudioSource::Pause() {
    if (state_ == State::Stopped || paused_) return;
    paused_ = true;
    SilenceOutput();
}

void AudioSource::SilenceOutput() {
    // Halt rather than Mix_Pause: the mixer marks a pause with SDL_GetTicks(), which reads 0
    // in the first millisecond and then pauses nothing. Output restarts from the kept time.
    if (channel_ < 0) return;
    StopOutput();
    // Set after StopOutput, which clears the flag.
    outputStale_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (state_ != State::Playing) return;
    if (outputStale_)
        StartOutput(time_);
    else if (channel_ >= 0 && !AudioListener::paused())
        Mix_Resume(channel_);
}

void AudioSource::Stop() {
    // Comes before service_ is dropped, because releasing the channel goes through it.
    StopOutput();
    if (service_) service_->Untrack(this);
    service_ = nullptr;
    state_ = State::Stopped;
    paused_ = false;
    time_ = delay_ = pendingStart_ = 0;
    playing_.reset();
}

void AudioSource::SetTime(float seconds) {
    // Asking for the length decodes a clip that has not been decoded yet.
    const double length = playing_ ? playing_->length() : clip ? clip->length() : 0;
    const double t = std::clamp(double(seconds), 0.0, length);
    if (state_ == State::Stopped) {
        pendingStart_ = t;  // honoured by the next Play
        return;
    }
    time_ = t;
    // A delayed source keeps the new position and starts from it when the delay runs out.
    if (state_ != State::Playing) return;
    // While paused the channel is left alone; the flag makes UnPause restart at the new position.
    if (paused_)
        outputStale_ = true;
    else
        StartOutput(time_);
}

void AudioSource::Advance(double dt, int frame) {
    if (state_ == State::Stopped || paused_) return;
    if (clip != playing_) {
        Stop();  // another clip was assigned
        return;
    }
    if (frame == startFrame_) return;
    bool starting = false;
    if (state_ == State::Delayed) {
        delay_ -= dt;
        if (delay_ > 0) return;
        // With 0.010 s of delay left and a 0.016 s frame, delay_ becomes -0.006 and playback
        // advances by 0.006 s.
        dt = -delay_;  // the part of the frame after the delay ran out
        delay_ = 0;
        state_ = State::Playing;
        starting = true;
    }
    time_ += dt;
    const double length = double(playing_->samples()) / playing_->frequency();
    bool rewind = false;
    if (time_ >= length) {
        // Stopping here also ends a mixer loop that began before loop was switched off.
        if (!loop) {
            Stop();
            return;
        }
        // Keeps the overshoot: in a 2 s clip, 2.01 s becomes 0.01 s.
        time_ = std::fmod(time_, length);
        // The mixer loops by itself only once started from the top with looping on.
        rewind = !mixLooping_;
    }
    // Restarts from the top and not from time_, because only a start at frame 0 lets the mixer
    // take over the looping.
    if (rewind)
        StartOutput(0);
    else if (starting)
        StartOutput(time_);
    else
        ApplyVolume();
}

void AudioSource::StartOutput(double at) {
    if (!service_ || !service_->open() || !playing_) return;
    if (paused_ || AudioListener::paused()) {
        // Gives back any channel now and leaves a mark, so UnPause or ApplyListener starts the
        // output later.
        StopOutput();
        outputStale_ = true;
        return;
    }
    if (channel_ < 0) channel_ = service_->AcquireChannel(this);
    // No channel means silent playing; the next StartOutput asks again.
    if (channel_ < 0) return;
    // Halted first: the mixer must not read the chunk while it is repointed.
    Mix_HaltChannel(channel_);
    outputStale_ = false;
    const int channels = playing_->channels();
    const int64_t frames = playing_->samples();
    // At 44100 Hz, 0.5 s is frame 22050. A stereo clip of 88200 frames then starts 44100 samples
    // in and has 66150 * 2 * 2 = 264600 bytes left.
    const int64_t first = std::clamp<int64_t>(int64_t(at * playing_->frequency()), 0, frames);
    if (first >= frames) return;
    if (!chunk_) chunk_ = std::make_unique<Mix_Chunk>();
    auto pcm = playing_->pcm();
    chunk_->allocated = 0;  // the clip owns the samples
    chunk_->abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.data() + first * channels));
    chunk_->alen = Uint32((frames - first) * channels * sizeof(int16_t));
    chunk_->volume = MIX_MAX_VOLUME;
    mixLooping_ = loop && first == 0;
    // No real volume equals -1, so ApplyVolume is forced to set the channel, which may still carry
    // its previous owner's level.
    mixVolume_ = -1;
    ApplyVolume();
    // A count of -1 repeats without end, and 0 plays once.
    Mix_PlayChannel(channel_, chunk_.get(), mixLooping_ ? -1 : 0);
}

void AudioSource::StopOutput() {
    if (channel_ >= 0 && service_) service_->ReleaseChannel(channel_);
    channel_ = -1;
    mixLooping_ = false;
    outputStale_ = false;
}

void AudioSource::ApplyVolume() {
    if (channel_ < 0) return;
    const float v = mute ? 0.f : std::clamp(volume, 0.f, 1.f) * AudioListener::volume();
    // With source and listener both at 0.5, the product 0.25 times 128 gives 32.
    const int mix = int(std::lround(v * MIX_MAX_VOLUME));
    if (mix == mixVolume_) return;
    mixVolume_ = mix;
    Mix_Volume(channel_, mix);
}

// Does not release the channel, because the service's Close halts them all and clears the owners
// itself.
void AudioSource::Detach() {
    channel_ = -1;
    mixLooping_ = false;
    service_ = nullptr;
}

void AudioSource::GetSpectrumData(std::span<float> out) const {
    std::fill(out.begin(), out.end(), 0.f);
    const int bins = int(out.size());
    if (bins < 1 || state_ != State::Playing || paused_ || mute || volume <= 0 || !playing_ ||
        AudioListener::paused())
        return;
    auto& a = Analyzer();
    const int n = bins * 2;
    a.Resize(n);
    const auto pcm = playing_->pcm();
    const int channels = playing_->channels();
    const int64_t frames = playing_->samples();
    // Centres the block on the play position: at frame 22050 with n = 1024 it starts at 21538.
    const int64_t first = int64_t(time_ * playing_->frequency()) - n / 2;
    // Averages the channels and brings 16-bit samples into -1 to 1.
    const float scale = 1.f / (32768.f * channels);
    for (int i = 0; i < n; ++i) {
        int64_t f = first + i;
        if (f < 0 || f >= frames) {
            if (!loop) {
                a.input[i] = 0;
                continue;
            }
            // The second modulo handles frames before the start: in a 100-frame loop, -3 becomes
            // 97.
            f = (f % frames + frames) % frames;
        }
        int sum = 0;
        for (int c = 0; c < channels; ++c) sum += pcm[f * channels + c];
        a.input[i] = float(sum) * scale * a.window[i];
    }
    kiss_fftr(a.cfg, a.input.data(), a.output.data());
    const float gain = 2.f / n * std::min(volume, 1.f);
    // The transform's last bin, at half the sample rate, is left out.
    for (int k = 0; k < bins; ++k) out[k] = std::hypot(a.output[k].r, a.output[k].i) * gain;
}

void AudioSource::OnEnable() {
    // Runs on each enabling, not just the first. OnDisable has reset the position, so playback
    // begins at the top.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Reflect(FieldVisitor& v) {
    // Written as the resource path; a new path loads (or shares) that clip.
    std::string path = clip ? clip->resourcePath() : std::string();
    const std::string before = path;
    v.Field("clip", path);
    // Comparing first keeps a clip made from bytes, whose path is empty, when the visitor leaves
    // the field unchanged.
    if (path != before) clip = path.empty() ? nullptr : AudioClip::Load(path);
    v.Field("loop", loop);
    v.Field("volume", volume);
    v.Field("mute", mute);
    v.Field("playOnAwake", playOnAwake);
}

}  // namespace engine
