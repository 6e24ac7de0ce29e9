/*
 * Turns encoded sound into interleaved 16-bit samples, at once for bytes and files, lazily for
 * clips loaded by path. Load fetches the encoded bytes through the loader hook and shares live
 * clips through a cache; the first accessor that needs samples, channels or rate then runs
 * Decoded, which hands the bytes to FromBytes. One mutex guards the loader, the cache and the
 * pending state, and it is released while the loader or a decoder runs.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex gMutex;
AudioClip::Loader gLoader;
// Weak pointers keep the cache from holding clips alive. An expired entry is replaced by the next
// Load of its path.
std::unordered_map<std::string, std::weak_ptr<AudioClip>> gCache;

// Without an open mixer (no sound device) clips are decoded here, to the mixer's format: WAV
// through SDL, MP3 through the libmpg123 that SDL_mixer itself uses, loaded when first needed.
struct Mpg123 {
    struct Handle;
    Handle* (*create)(const char*, int*) = nullptr;
    void (*destroy)(Handle*) = nullptr;
    int (*openFeed)(Handle*) = nullptr;
    int (*decode)(Handle*, const unsigned char*, size_t, unsigned char*, size_t, size_t*) = nullptr;
    int (*getFormat)(Handle*, long*, int*, int*) = nullptr;
    int (*formatNone)(Handle*) = nullptr;
    int (*format)(Handle*, long, int, int) = nullptr;
    void (*rates)(const long**, size_t*) = nullptr;
    bool ok = false;

    // The static is initialised once, even with several threads calling, and a failed load is
    // remembered and not retried. The library stays loaded because the function pointers refer
    // into it.
    static const Mpg123& Get() {
        static const Mpg123 lib = [] {
            Mpg123 m;
            void* so = dlopen("libmpg123.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!so) return m;
            auto sym = [so](auto& fn, const char* name) {
                fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(so, name));
                return fn != nullptr;
            };
            if (auto* init = reinterpret_cast<int (*)()>(dlsym(so, "mpg123_init"))) init();
            // The chain stops at the first missing symbol and leaves later pointers null, so
            // callers must test ok before using any of them.
            m.ok = sym(m.create, "mpg123_new") && sym(m.destroy, "mpg123_delete") &&
                   sym(m.openFeed, "mpg123_open_feed") && sym(m.decode, "mpg123_decode") &&
                   sym(m.getFormat, "mpg123_getformat") &&
                   sym(m.formatNone, "mpg123_format_none") && sym(m.format, "mpg123_format") &&
                   sym(m.rates, "mpg123_rates");
            return m;
        }();
        return lib;
    }
};

// These must equal libmpg123's own codes, because the library is reached through dlsym and not
// through its header.
constexpr int kMpgOk = 0, kMpgNeedMore = -10, kMpgNewFormat = -11;
constexpr int kMpgMono = 1, kMpgStereo = 2, kMpgSigned16 = 0xD0;

// Interleaved 16-bit samples at their own rate and channel count.
bool DecodeMp3(std::span<const uint8_t> bytes, std::vector<uint8_t>& pcm, int& rate,
               int& channels) {
    const Mpg123& m = Mpg123::Get();
    if (!m.ok) return false;
    int error = 0;
    Mpg123::Handle* h = m.create(nullptr, &error);
    if (!h) return false;
    // Clears the accepted output formats, then allows each supported rate only as 16-bit mono or
    // stereo, so the decoder cannot pick another sample encoding.
    m.formatNone(h);
    const long* list = nullptr;
    size_t count = 0;
    m.rates(&list, &count);
    for (size_t i = 0; i < count; ++i) m.format(h, list[i], kMpgMono | kMpgStereo, kMpgSigned16);
    bool ok = m.openFeed(h) == kMpgOk;
    std::vector<unsigned char> chunk(64 * 1024);
    long r = 0;
    int ch = 0, enc = 0;
    const unsigned char* in = bytes.data();
    size_t inSize = bytes.size();
    while (ok) {
        size_t done = 0;
        // The whole input is fed on the first call. Later calls pass null and 0 and only drain
        // output, up to 64 KiB at a time.
        int rc = m.decode(h, in, inSize, chunk.data(), chunk.size(), &done);
        in = nullptr;
        inSize = 0;
        // Samples are kept before the result code is examined, since a call may deliver output
        // together with a status other than OK.
        pcm.insert(pcm.end(), chunk.begin(), chunk.begin() + long(done));
        if (rc == kMpgNewFormat) {
            m.getFormat(h, &r, &ch, &enc);
        } else if (rc == kMpgNeedMore) {
            break;  // everything fed has been decoded
        } else if (rc != kMpgOk) {
            ok = rc == -12 /* done */;
            break;
        }
    }
    m.destroy(h);
    rate = int(r);
    channels = ch;
    // Rate and channels stay 0 unless the decoder announced a format, so input with no
    // recognisable MP3 audio fails here.
    return ok && rate > 0 && channels > 0 && enc == kMpgSigned16 && !pcm.empty();
}

// A RIFF/WAVE file whose chunks claim more bytes than it holds is refused before SDL reads it:
// SDL allocates what the header declares, so a few broken bytes could ask for gigabytes.
bool WavChunksFit(std::span<const uint8_t> bytes) {
    // Builds a little-endian value byte by byte, independent of host byte order and alignment. The
    // caller must make sure four bytes are available at the offset.
    auto u32 = [&](size_t at) {
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
               uint32_t(bytes[at + 3]) << 24;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return true;  // not a WAVE file: the other decoders judge it
    // Chunks follow the 12-byte header, each with 8 bytes of id and size and padded to an even
    // length. A 16-byte chunk at 12 puts the next at 36; a 5-byte one puts it at 26.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        // Held in 64 bits so that adding a size near 4 GiB cannot wrap and pass the test below.
        const uint64_t size = u32(at + 4);
        if (at + 8 + size > bytes.size()) return false;
        at += 8 + size + (size & 1);
    }
    return true;
}

// The mixer's format (16-bit, stereo, 44100 Hz) without the mixer.
bool DecodeWithoutMixer(std::span<const uint8_t> bytes, std::vector<int16_t>& out) {
    if (!WavChunksFit(bytes)) return false;
    std::vector<uint8_t> raw;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int rate = 0, channels = 0;
    SDL_AudioSpec wavFormat;
    Uint8* wav = nullptr;
    Uint32 wavLen = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL close the stream whether or not loading succeeds. Bytes that are not a WAV
    // are then tried as MP3.
    if (rw && SDL_LoadWAV_RW(rw, 1, &wavFormat, &wav, &wavLen)) {
        raw.assign(wav, wav + wavLen);
        SDL_FreeWAV(wav);
        format = wavFormat.format;
        rate = wavFormat.freq;
        channels = wavFormat.channels;
    } else if (!DecodeMp3(bytes, raw, rate, channels)) {
        return false;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, Uint8(channels), rate, AUDIO_S16SYS, 2, 44100) < 0)
        return false;
    cvt.len = int(raw.size());
    // SDL converts in place and the data may grow on the way, so the buffer has len_mult times the
    // input size.
    std::vector<uint8_t> buffer(size_t(cvt.len) * size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(buffer.data(), raw.data(), raw.size());
    cvt.buf = buffer.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    const size_t len = cvt.needed ? size_t(cvt.len_cvt) : raw.size();
    // Rounds down to whole stereo frames: 4002 bytes are 2001 samples, of which 2000 are kept.
    out.resize(len / sizeof(int16_t) / 2 * 2);
    std::memcpy(out.data(), buffer.data(), out.size() * sizeof(int16_t));
    return !out.empty();
}
}  // namespace

// Key is private, so outside code cannot name it, while make_shared can still reach this public
// constructor. Such a clip is ready at once.
AudioClip::AudioClip(Key, std::vector<int16_t> pcm, int channels, int frequency, std::string name)
    : pcm_(std::move(pcm)), channels_(channels), frequency_(frequency), name_(std::move(name)) {}

AudioClip::AudioClip(Key, std::vector<uint8_t> encoded, std::string name)
    : encoded_(std::move(encoded)), pending_(true), name_(std::move(name)) {}

bool AudioClip::decoded() const {
    std::lock_guard lock(gMutex);
    return !pending_;
}

// Concurrent first callers wait here until one of them has finished decoding, so the references
// handed out by accessors refer to settled data.
const AudioClip& AudioClip::Decoded() const {
    std::call_once(decode_, [this] {
        std::vector<uint8_t> bytes;
        {
            std::lock_guard lock(gMutex);
            if (!pending_) return;
            // Takes the encoded bytes out of the clip, so their memory is freed once decoding
            // ends.
            bytes.swap(encoded_);
        }
        // The temporary clip is already decoded, so its fields are read directly. On failure the
        // samples stay empty with the default 2 channels and 44100 Hz, which makes the length 0.
        auto clip = FromBytes(bytes, name_);
        std::lock_guard lock(gMutex);
        if (clip) {
            pcm_ = std::move(clip->pcm_);
            channels_ = clip->channels_;
            frequency_ = clip->frequency_;
        }
        // Cleared last and under the lock, so decoded() turns true only after the samples are in
        // place.
        pending_ = false;
    });
    return *this;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::span<const uint8_t> bytes, std::string name) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // A result of 0 means that no mixer is open.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        std::vector<int16_t> pcm;
        if (!DecodeWithoutMixer(bytes, pcm)) {
            Log::Error(Str("AudioClip ", name, " does not decode"));
            return nullptr;
        }
        return std::make_shared<AudioClip>(Key{}, std::move(pcm), 2, 44100, std::move(name));
    }
    // Samples are stored as int16_t, so another format is refused. Rate and channel count are
    // recorded as the mixer reports them.
    if (format != AUDIO_S16SYS) {
        Log::Error(Str("AudioClip ", name, ": the mixer is not 16-bit"));
        return nullptr;
    }
    if (!WavChunksFit(bytes)) {
        Log::Error(Str("AudioClip ", name, " does not decode: a chunk is longer than the file"));
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    const size_t frameBytes = sizeof(int16_t) * channels;
    // Less than one whole frame counts as a failure, so a clip made here has at least one frame.
    if (!chunk || chunk->alen < frameBytes) {
        Log::Error(Str("AudioClip ", name, " does not decode: ", Mix_GetError()));
        if (chunk) Mix_FreeChunk(chunk);
        return nullptr;
    }
    // A private copy outlives the mixer and lets sources point the mixer at any offset.
    std::vector<int16_t> pcm(chunk->alen / frameBytes * channels);
    std::memcpy(pcm.data(), chunk->abuf, pcm.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return std::make_shared<AudioClip>(Key{}, std::move(pcm), channels, frequency, std::move(name));
}

// Bypasses the cache: each call reads and decodes the file again and returns a separate clip.
std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(Str("AudioClip ", path, ": cannot read the file"));
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return FromBytes(bytes, path);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    Loader loader;
    {
        std::lock_guard lock(gMutex);
        if (auto it = gCache.find(std::string(path)); it != gCache.end())
            if (auto clip = it->second.lock()) return clip;
        // Copied so that it runs outside the lock; a slow loader then does not block other clips,
        // and one that calls Load itself does not deadlock.
        loader = gLoader;
    }
    if (!loader) {
        Log::Error(Str("AudioClip ", path, ": no resource loader is set"));
        return nullptr;
    }
    auto bytes = loader(path);
    if (!bytes) {
        Log::Error(Str("AudioClip ", path, ": resource not found"));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(Key{}, std::move(*bytes), std::string(path));
    clip->resourcePath_ = path;
    std::lock_guard lock(gMutex);
    // Two threads may have loaded the same path; the first one stored wins so clips stay shared.
    auto& slot = gCache[std::string(path)];
    if (auto existing = slot.lock()) return existing;
    slot = clip;
    return clip;
}

void AudioClip::SetResourceLoader(Loader loader) {
    std::lock_guard lock(gMutex);
    gLoader = std::move(loader);
    // Paths may mean something else to the new loader. Clips already held stay valid but are no
    // longer shared with later loads.
    gCache.clear();
}

}  // namespace engine
