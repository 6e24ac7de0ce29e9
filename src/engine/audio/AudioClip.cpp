#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
std::unordered_map<std::string, std::weak_ptr<AudioClip>> gCache;
}  // namespace

AudioClip::AudioClip(Key, std::vector<int16_t> pcm, int channels, int frequency, std::string name)
    : pcm_(std::move(pcm)), channels_(channels), frequency_(frequency), name_(std::move(name)) {}

AudioClip::AudioClip(Key, std::vector<uint8_t> encoded, std::string name)
    : encoded_(std::move(encoded)), pending_(true), name_(std::move(name)) {}

bool AudioClip::decoded() const {
    std::lock_guard lock(gMutex);
    return !pending_;
}

const AudioClip& AudioClip::Decoded() const {
    std::call_once(decode_, [this] {
        std::vector<uint8_t> bytes;
        {
            std::lock_guard lock(gMutex);
            if (!pending_) return;
            bytes.swap(encoded_);
        }
        auto clip = FromBytes(bytes, name_);
        std::lock_guard lock(gMutex);
        if (clip) {
            pcm_ = std::move(clip->pcm_);
            channels_ = clip->channels_;
            frequency_ = clip->frequency_;
        }
        pending_ = false;
    });
    return *this;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::span<const uint8_t> bytes, std::string name) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        Log::Error(Str("AudioClip ", name, ": audio is not open"));
        return nullptr;
    }
    if (format != AUDIO_S16SYS) {
        Log::Error(Str("AudioClip ", name, ": the mixer is not 16-bit"));
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    const size_t frameBytes = sizeof(int16_t) * channels;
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
    gCache.clear();
}

}  // namespace engine
