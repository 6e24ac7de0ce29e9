#pragma once
// Pixels in memory (RGBA8), uploaded to the active renderer on first draw.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Texture {
public:
    // PNG or JPEG bytes (SDL_image); null and a log line when they do not decode.
    static std::shared_ptr<Texture> FromEncoded(std::span<const uint8_t> bytes);
    // Row-major, top row first, 0xRRGGBBAA per pixel.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint32_t> rgba);
    // A 1x1 opaque white texture, the default for untextured graphics.
    static Texture* White();

    ~Texture();
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    // Bumped when the pixels change, so the renderer re-uploads.
    uint64_t version() const { return version_; }
    void SetPixels(std::vector<uint32_t> rgba);

    // Renderer-private upload slot.
    void* backendHandle = nullptr;
    void* backendOwner = nullptr;
    uint64_t backendVersion = 0;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace engine
