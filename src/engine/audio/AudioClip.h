#pragma once
// Decoded sound: PCM in the mixer's format (16-bit interleaved), shared by the sources playing it.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
    struct Key {
        explicit Key() = default;
    };

public:
    using Loader = std::function<std::optional<std::vector<uint8_t>>(std::string_view)>;

    // WAV, OGG or MP3, recognised by content. Needs the audio service to be open; null (and a
    // log line naming the clip) when the bytes do not decode.
    static std::shared_ptr<AudioClip> FromBytes(std::span<const uint8_t> bytes, std::string name);
    static std::shared_ptr<AudioClip> FromFile(const std::string& path);
    // A resource through the loader hook; clips still alive are shared by path. Null when the
    // resource is missing; its sound is decoded when first asked for (played, or its length),
    // so screens that carry sounds load without decoding them. A clip that then does not
    // decode is logged and silent, of length 0.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static void SetResourceLoader(Loader loader);

    AudioClip(Key, std::vector<int16_t> pcm, int channels, int frequency, std::string name);
    AudioClip(Key, std::vector<uint8_t> encoded, std::string name);

    const std::string& name() const { return name_; }
    // The resource path it was loaded from ("" for clips made from bytes or files).
    const std::string& resourcePath() const { return resourcePath_; }
    float length() const { return float(double(samples()) / frequency()); }
    // Sample frames per channel.
    int samples() const { return int(Decoded().pcm_.size() / channels()); }
    int channels() const { return Decoded().channels_; }
    int frequency() const { return Decoded().frequency_; }
    std::span<const int16_t> pcm() const { return Decoded().pcm_; }
    // Whether the sound has been decoded yet.
    bool decoded() const;

private:
    const AudioClip& Decoded() const;

    // Filled once, on first use, for clips loaded by path.
    mutable std::vector<int16_t> pcm_;
    mutable int channels_ = 2;
    mutable int frequency_ = 44100;
    mutable std::vector<uint8_t> encoded_;  // until decoded
    mutable std::once_flag decode_;
    mutable bool pending_ = false;
    std::string name_;
    std::string resourcePath_;
};

}  // namespace engine
