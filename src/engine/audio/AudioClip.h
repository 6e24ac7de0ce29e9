#pragma once
// Decoded sound: PCM in the mixer's format (16-bit interleaved), shared by the sources playing it.
#include <cstdint>
#include <functional>
#include <memory>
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
    // A resource through the loader hook; clips still alive are shared by path.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static void SetResourceLoader(Loader loader);

    AudioClip(Key, std::vector<int16_t> pcm, int channels, int frequency, std::string name);

    const std::string& name() const { return name_; }
    // The resource path it was loaded from ("" for clips made from bytes or files).
    const std::string& resourcePath() const { return resourcePath_; }
    float length() const { return float(double(samples()) / frequency_); }
    // Sample frames per channel.
    int samples() const { return int(pcm_.size() / channels_); }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    std::span<const int16_t> pcm() const { return pcm_; }

private:
    std::vector<int16_t> pcm_;
    int channels_;
    int frequency_;
    std::string name_;
    std::string resourcePath_;
};

}  // namespace engine
