#pragma once
// The software renderer's fast copies: each image kept at the size it shows on screen
// (scaled with SDL's linear filter, flipped, premultiplied, in the target's pixel layout), so a
// copy is a 1:1 blit; opaque images are copied row by row, fills of one colour are written
// directly. Draws into a 32-bit target whose alpha (or unused byte) is the top byte.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Surface;

namespace engine {

class Texture;

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class SoftwareBlitter {
public:
    // `target` stays owned by the caller; its format must pass Supports.
    explicit SoftwareBlitter(SDL_Surface* target);
    ~SoftwareBlitter();
    SoftwareBlitter(const SoftwareBlitter&) = delete;
    SoftwareBlitter& operator=(const SoftwareBlitter&) = delete;
    static bool Supports(const SDL_Surface* target);

    void SetClip(const IntRect* clip);
    // Sets every pixel inside the clip to the colour.
    void Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // A rectangle of one colour, blended unless opaque.
    void Fill(IntRect dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // `src` in texture pixels (top row first) shown at `dst`, tinted by the colour; flips
    // mirror the picture. False when it is left to the caller: an empty texture region, or an
    // image far larger than the part that shows.
    bool Copy(Texture& texture, IntRect src, IntRect dst, bool flipX, bool flipY, uint8_t r,
              uint8_t g, uint8_t b, uint8_t a);

    // A textured triangle tinted by one colour (`xy` in target pixels, `uv` 0..1), placed and
    // sampled (nearest texel) as SDL's software triangles are. False when left to the caller.
    bool Triangle(Texture& texture, const float (&xy)[6], const float (&uv)[6], uint8_t r,
                  uint8_t g, uint8_t b, uint8_t a);

    // `src` (sw x sh, `pitch` pixels a row) stretched into `out` (dw x dh) giving exactly the
    // pixels SDL_SoftStretchLinear gives, without its surfaces; `row` is kept scratch.
    static void StretchLinear(const uint32_t* src, int sw, int sh, size_t pitch, uint32_t* out,
                              int dw, int dh, std::vector<uint16_t>& row);

    // Ends a frame: images not shown for a while are let go, and the cache stays under its
    // budget.
    void EndFrame();
    void Forget(const Texture& texture);
    // Whether every pixel of the texture is opaque (kept per texture version).
    bool Opaque(Texture& texture);
    size_t cachedBytes() const { return bytes_; }

private:
    struct Key {
        const Texture* texture;
        uint64_t version;
        int sx, sy, sw, sh, dw, dh;
        int flip;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Image {
        std::vector<uint32_t> pixels;  // premultiplied, target layout, dw x dh
        bool opaque = false;
        bool straight = false;  // alpha not yet multiplied in (scratch images)
        uint64_t lastUse = 0;
    };
    // A texture region with its flips, at any size.
    struct SourceKey {
        const Texture* texture;
        uint64_t version;
        int sx, sy, sw, sh;
        int flip;
        bool operator==(const SourceKey&) const = default;
    };
    struct SourceKeyHash {
        size_t operator()(const SourceKey& k) const;
    };
    struct LastSize {
        int w = 0, h = 0;
        uint64_t frame = 0;
    };
    struct Source {
        SDL_Surface* surface;  // the region converted, straight alpha
        uint64_t lastUse;
    };
    const Image* Scaled(Texture& texture, IntRect src, int dw, int dh, int flip);
    // The one colour (0xRRGGBBAA) of a region whose pixels are all alike; false otherwise.
    bool Uniform(Texture& texture, IntRect src, uint32_t& rgba);
    bool Stretch(Texture& texture, IntRect src, bool keepSource, uint32_t* out, int dw, int dh);
    // Premultiplies and flips in place; true when every pixel is opaque.
    static bool Premultiply(uint32_t* px, int w, int h, int flip);
    bool Clip(IntRect& dst, int& ox, int& oy) const;
    void DropImagesOf(const Texture& texture);

    SDL_Surface* target_;
    int rShift_, gShift_, bShift_;
    IntRect clip_;
    std::unordered_map<Key, Image, KeyHash> cache_;
    std::unordered_map<const Texture*, uint64_t> versions_;         // the version last cached
    std::unordered_map<SourceKey, LastSize, SourceKeyHash> sizes_;  // size of the last miss
    std::unordered_map<SourceKey, Source, SourceKeyHash> sources_;  // kept while animating
    struct Region {
        bool uniform = false;
        uint32_t rgba = 0;
        uint64_t lastUse = 0;
    };
    std::unordered_map<SourceKey, Region, SourceKeyHash> regions_;          // uniform or not
    std::unordered_map<const Texture*, std::pair<uint64_t, bool>> opaque_;  // version, opaque
    std::vector<uint16_t> row_;        // StretchLinear's blended row
    std::vector<uint32_t> converted_;  // a source region in the target layout, not kept
    Image scratch_;                    // this frame's image of a size that keeps changing
    const Image none_;
    size_t bytes_ = 0;
    uint64_t frame_ = 1;
};

}  // namespace engine
