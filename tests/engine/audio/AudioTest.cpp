/*
 * Exercises audio clips and sources against a real mixer on an engine whose clock moves only when
 * a test steps it. Sounds come from sine waves built in memory or from a small MP3, become clips,
 * and are played by sources on fresh game objects. Tests then compare two views of playback: the
 * source's own time, which advances by whole steps, and the mixer channel's state. Listener
 * volume, listener pause and the resource hook are static, so the fixture or the test that changes
 * them has to put them back.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

const std::string kMp3 = std::string(SONGQUIZ_SOURCE_DIR) + "/tests/engine/audio/data/tone-440.mp3";

// A 16-bit PCM WAV file of a sine.
std::vector<uint8_t> SineWav(double hz, double seconds, int rate = 44100, int channels = 1,
                             double amplitude = 0.5) {
    // The cast drops a partial frame: 0.25 s at 22050 Hz is 5512.5, which gives 5512 frames.
    // Length checks on such clips therefore need a tolerance.
    const int frames = int(seconds * rate);
    const uint32_t dataBytes = uint32_t(frames * channels * 2);
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk, 8 for the data tag
    // and its size. The writers below store by index and never grow the vector, so this size must
    // match what they put.
    std::vector<uint8_t> out(44 + dataBytes);
    size_t at = 0;
    // Writes the lowest byte first, because WAV numbers are little-endian whatever the host's byte
    // order is.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at++] = uint8_t(v >> (8 * i));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out[at++] = uint8_t(t[i]);
    };
    // The RIFF size leaves out its own tag and size field, so it is the 44 header bytes less 8,
    // plus the data.
    tag("RIFF"), put(36 + dataBytes, 4), tag("WAVE");
    tag("fmt "), put(16, 4), put(1, 2), put(channels, 2), put(rate, 4);
    // Bytes per second, bytes per frame, then bits per sample. Mono at 44100 Hz gives 88200, 2 and
    // 16.
    put(rate * channels * 2, 4), put(channels * 2, 2), put(16, 2);
    tag("data"), put(dataBytes, 4);
    for (int f = 0; f < frames; ++f) {
        // The amplitude must stay within 1 or the value no longer fits 16 bits; 0.5 peaks at
        // 16384. The later cast to unsigned keeps the bit pattern of negative samples.
        const auto s = int16_t(
            std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * f / rate)));
        for (int c = 0; c < channels; ++c) put(uint16_t(s), 2);
    }
    return out;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    // A file that cannot be opened yields an empty vector, not an error, so a wrong path shows up
    // as a clip that fails to decode.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AudioTest : public ::testing::Test {
protected:
    // Listener settings outlive a single test, so they are reset before anything plays. The engine
    // member is already built when this body runs, and audio is installed on it before the first
    // clip is decoded. Being declared after the engine, the clip reference is dropped before the
    // engine is destroyed.
    AudioTest() {
        AudioListener::SetVolume(1);
        AudioListener::SetPause(false);
        InstallAudio(engine, true);
        half = AudioClip::FromBytes(SineWav(1000, 0.5), "half");
    }

    // An enabled source on its own object, holding `clip` but not yet playing.
    AudioSource* Source(std::shared_ptr<AudioClip> c, bool loop = false) {
        auto* go = GameObject::Create("Speaker");
        // The object stays inactive while the source is filled in. Activating it is what triggers
        // play on awake, so the flag has to be cleared before that.
        go->SetActive(false);
        auto* s = go->AddComponent<AudioSource>();
        s->clip = std::move(c);
        s->loop = loop;
        s->playOnAwake = false;
        go->SetActive(true);
        return s;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kDt);
    }
    // The channel test must come first: SDL_mixer takes -1 to mean all channels, so a source
    // without a channel would report what others are doing. A paused channel still counts as
    // playing in SDL_mixer, hence the separate pause check.
    static bool Sounding(const AudioSource* s) {
        return s->mixerChannel() >= 0 && Mix_Playing(s->mixerChannel()) &&
               !Mix_Paused(s->mixerChannel());
    }

    static constexpr float kDt = 1.f / 16;  // exact in binary, so times compare exactly
    Engine engine{{.manualClock = true}};
    // Exactly half a second at the mixer rate.
    std::shared_ptr<AudioClip> half;
};

TEST_F(AudioTest, ServiceOpensTheDummyDevice) {
    ASSERT_NE(AudioService::Current(), nullptr);
    EXPECT_TRUE(AudioService::Current()->open());
}

TEST_F(AudioTest, WavIsDecodedToTheMixerFormat) {
    // Mono 22050 Hz in, stereo 44100 Hz out; the length stays.
    auto clip = AudioClip::FromBytes(SineWav(440, 0.25, 22050), "low.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "low.wav");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_NEAR(clip->length(), 0.25, 0.002);
    // A sample here is one frame across both channels, so the stereo buffer holds twice as many
    // values: 22050 frames for the half-second clip make 44100 values.
    EXPECT_EQ(clip->pcm().size(), size_t(clip->samples()) * 2);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->samples(), 22050);
}

TEST_F(AudioTest, Mp3IsRecognisedByContent) {
    auto file = AudioClip::FromFile(kMp3);
    ASSERT_NE(file, nullptr);
    EXPECT_NEAR(file->length(), 0.5, 0.08);  // encoder padding
    // Same bytes under a misleading name decode the same way.
    auto bytes = AudioClip::FromBytes(ReadFile(kMp3), "tone.wav");
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->samples(), file->samples());
}

TEST_F(AudioTest, ResourceLoadsGoThroughTheHookAndAreShared) {
    // Counts trips through the hook. The second load of the same path must return the same clip
    // without raising it.
    int calls = 0;
    AudioClip::SetResourceLoader([&](std::string_view path) -> std::optional<std::vector<uint8_t>> {
        ++calls;
        if (path != "Audio/tone") return std::nullopt;
        return ReadFile(kMp3);
    });
    auto a = AudioClip::Load("Audio/tone");
    auto b = AudioClip::Load("Audio/tone");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a->resourcePath(), "Audio/tone");
    EXPECT_EQ(AudioClip::Load("Audio/missing"), nullptr);
    // The hook refers to a local counter, so it is removed before that counter goes out of scope.
    AudioClip::SetResourceLoader(nullptr);
}

// Screens that carry sounds load without decoding them: a clip by path decodes when first
// asked for its sound; one that then does not decode is logged and silent.
TEST_F(AudioTest, ClipsLoadedByPathDecodeWhenFirstUsed) {
    AudioClip::SetResourceLoader([&](std::string_view path) -> std::optional<std::vector<uint8_t>> {
        if (path == "Audio/tone") return ReadFile(kMp3);
        const std::string junk = "not a sound";
        return std::vector<uint8_t>(junk.begin(), junk.end());
    });
    auto tone = AudioClip::Load("Audio/tone");
    ASSERT_NE(tone, nullptr);
    EXPECT_FALSE(tone->decoded());
    // Handing the clip to a source is not a use of its sound; only Play below makes it decode.
    auto* s = Source(tone);
    EXPECT_FALSE(tone->decoded());
    s->Play();
    EXPECT_TRUE(tone->decoded());
    EXPECT_GT(tone->length(), 0.5f);
    EXPECT_TRUE(Sounding(s));

    std::vector<std::string> errors;
    int id = Log::AddListener([&](const std::string& text, const std::string&, LogLevel level) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    // The hook did return bytes, so loading succeeds and logs nothing yet. The bad content is
    // noticed only when the length is asked for.
    auto junk = AudioClip::Load("Audio/junk");
    ASSERT_NE(junk, nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(junk->length(), 0.f);
    // A second question to the failed clip must not log again, which is why exactly one error is
    // expected below.
    EXPECT_EQ(junk->samples(), 0);
    Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Audio/junk"), std::string::npos);
    AudioClip::SetResourceLoader(nullptr);
}

TEST_F(AudioTest, UndecodableBytesGiveNullAndNameTheClip) {
    std::vector<std::string> errors;
    int id = Log::AddListener([&](const std::string& text, const std::string&, LogLevel level) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    const std::string junk = "this is not a sound file at all, just some text bytes";
    EXPECT_EQ(
        AudioClip::FromBytes(std::span(reinterpret_cast<const uint8_t*>(junk.data()), junk.size()),
                             "junk.mp3"),
        nullptr);
    // An empty span fails the same way as junk: null, plus one error carrying the given name.
    EXPECT_EQ(AudioClip::FromBytes({}, "empty.ogg"), nullptr);
    Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("junk.mp3"), std::string::npos);
    EXPECT_NE(errors[1].find("empty.ogg"), std::string::npos);
}

TEST_F(AudioTest, TimeFollowsTheStepsExactly) {
    auto* s = Source(half);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(Sounding(s));
    // Five steps of 1/16 s give 0.3125 s, short of the clip's end at 0.5 s.
    Steps(5);
    EXPECT_EQ(s->time(), 5 * kDt);
}

TEST_F(AudioTest, EndOfClipStopsOrWraps) {
    auto* once = Source(half);
    auto* looped = Source(half, true);
    once->Play();
    looped->Play();
    Steps(7);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_EQ(once->time(), 7 * kDt);
    // Eight steps of 1/16 s make exactly 0.5 s. The one-shot source stops in that very step,
    // rewinds to 0 and gives its channel back.
    Steps(1);  // reaches 0.5 s
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0);
    EXPECT_EQ(once->mixerChannel(), -1);
    // The ninth step puts the looping source at 0.5625 s, which wraps to 0.0625 s, one step into
    // the next round.
    Steps(1);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_EQ(looped->time(), kDt);
    EXPECT_TRUE(Sounding(looped));
}

TEST_F(AudioTest, PauseHoldsTimeAndUnPauseOnlyResumesAPausedSource) {
    auto* s = Source(half);
    s->Play();
    Steps(2);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(Sounding(s));
    Steps(3);
    EXPECT_EQ(s->time(), 2 * kDt);
    s->UnPause();
    EXPECT_TRUE(Sounding(s));
    Steps(1);
    EXPECT_EQ(s->time(), 3 * kDt);

    // Stop rewinds and also ends the paused state, so the UnPause that follows has nothing to
    // resume.
    s->Stop();
    s->UnPause();
    Steps(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
}

TEST_F(AudioTest, PlayDelayedStartsAfterTheDelay) {
    auto* s = Source(half);
    s->PlayDelayed(3 * kDt);
    Steps(2);
    // While the delay runs the source already reports playing, yet it holds no mixer channel.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->mixerChannel(), -1);
    // The third step uses up the delay. The sound starts at its end, so time is still 0 and counts
    // from the next step.
    Steps(1);
    EXPECT_EQ(s->time(), 0);
    EXPECT_TRUE(Sounding(s));
    Steps(2);
    EXPECT_EQ(s->time(), 2 * kDt);
    EXPECT_TRUE(Sounding(s));
}

TEST_F(AudioTest, SetTimeSeeksAndAStoppedSourceStartsThere) {
    auto* s = Source(half);
    s->SetTime(4 * kDt);
    s->Play();
    EXPECT_EQ(s->time(), 4 * kDt);
    // Seeking during playback moves the position at once: 0.125 s plus one step gives 0.1875 s.
    s->SetTime(2 * kDt);
    Steps(1);
    EXPECT_EQ(s->time(), 3 * kDt);
    EXPECT_TRUE(Sounding(s));
}

TEST_F(AudioTest, SourcesPlayTogetherOnTheirOwnChannels) {
    auto* a = Source(half);
    auto* b = Source(half);
    a->Play();
    Steps(2);
    b->Play();
    Steps(1);
    EXPECT_TRUE(Sounding(a));
    EXPECT_TRUE(Sounding(b));
    EXPECT_NE(a->mixerChannel(), b->mixerChannel());
    EXPECT_EQ(a->time(), 3 * kDt);
    EXPECT_EQ(b->time(), kDt);
}

TEST_F(AudioTest, DisablingOrDestroyingSilences) {
    auto* a = Source(half);
    auto* b = Source(half);
    a->Play();
    b->Play();
    // The channel numbers are kept because a destroyed source can no longer be asked for its own.
    const int channelA = a->mixerChannel(), channelB = b->mixerChannel();
    a->SetEnabled(false);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(Mix_Playing(channelA));
    Destroy(&b->gameObject());
    // Destruction is checked after a step, by which time the object's channel must be silent.
    Steps(1);
    EXPECT_FALSE(Mix_Playing(channelB));
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
    auto* go = GameObject::Create("Speaker");
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    // The play on awake flag keeps its default here, unlike in the fixture's helper, so activation
    // alone starts the sound.
    s->clip = half;
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, VolumeMuteAndListenerReachTheMixer) {
    auto* s = Source(half);
    s->Play();
    // Volume and mute are plain fields, and a step carries them to the mixer. Its scale ends at
    // 128, so 0.5 becomes 64. Passing -1 as the volume only reads it.
    s->volume = 0.5f;
    Steps(1);
    EXPECT_EQ(Mix_Volume(s->mixerChannel(), -1), 64);
    s->mute = true;
    Steps(1);
    EXPECT_EQ(Mix_Volume(s->mixerChannel(), -1), 0);
    s->mute = false;
    // The listener acts without a step: 0.5 of the source times 0.5 of the listener times 128 is
    // 32.
    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(Mix_Volume(s->mixerChannel(), -1), 32);
    AudioListener::SetPause(true);
    EXPECT_FALSE(Sounding(s));
    // Two steps ran before the listener paused, and these two must add nothing to the time.
    Steps(2);
    EXPECT_EQ(s->time(), 2 * kDt);
    AudioListener::SetPause(false);
    EXPECT_TRUE(Sounding(s));
}

TEST_F(AudioTest, SpectrumOfASinePeaksAtItsBin) {
    auto tone = AudioClip::FromBytes(SineWav(1000, 1.0, 44100, 1, 0.8), "1k");
    ASSERT_NE(tone, nullptr);
    auto* s = Source(tone);
    // Filled with ones so that the zeros found afterwards prove the call wrote every bin.
    std::vector<float> bins(512, 1.f);
    s->GetSpectrumData(bins);
    EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0) << "not playing";

    s->Play();
    Steps(4);
    s->GetSpectrumData(bins);
    // Each bin is about 43.07 Hz wide, so 1000 Hz falls at 23.2, slightly off the centre of bin
    // 23.
    const auto peak = std::max_element(bins.begin(), bins.end());
    EXPECT_EQ(peak - bins.begin(), 23);  // 1000 Hz / (22050 Hz / 512 bins)
    EXPECT_NEAR(*peak, 0.37f, 0.03f);    // 0.8 amplitude, Hann gain 1/2, off-bin loss
    const float full = *peak;

    struct Case {
        const char* what;
        float volume;
        bool mute, paused;
        float expected;
    };
    // No step runs between the rows, so each spectrum is taken at the same position and can be
    // compared with the full-volume peak. Volume and mute must therefore count as soon as they are
    // set.
    for (const Case& c : {Case{"half volume", 0.5f, false, false, full / 2},
                          Case{"muted", 1, true, false, 0}, Case{"paused", 1, false, true, 0}}) {
        s->volume = c.volume;
        s->mute = c.mute;
        if (c.paused) s->Pause();
        s->GetSpectrumData(bins);
        EXPECT_NEAR(bins[23], c.expected, 1e-5) << c.what;
        // Does nothing for the rows that never paused.
        s->UnPause();
    }
}

TEST_F(AudioTest, RegisteredAsAComponent) {
    RegisterAudioComponents();
    auto c = ComponentFactory::Create("AudioSource");
    // The cast gives null both for a missing component and for one of another type, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<AudioSource*>(c.get()), nullptr);
}

}  // namespace
