/*
 * Turns encoded pictures or raw pixels into textures held in memory, and tells a renderer when one
 * goes away. FromEncoded reads the size from the header, refuses large pictures, then decodes,
 * converts to 32-bit pixels and hands them to FromPixels, which checks the count and builds the
 * object. Failures are logged and come back as null. SetPixels replaces the content at the same
 * size and raises the version, by which a renderer can tell that its upload is stale.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/TextureOwner.h"

namespace engine {

namespace {

// Larger pictures are refused before decoding: a few bytes of header can ask the decoder for
// gigabytes.
constexpr uint64_t kMaxPixels = 4096ull * 4096;
constexpr uint32_t kMaxSide = 8192;

uint32_t Be16(const uint8_t* p) {
    return uint32_t(p[0]) << 8 | p[1];
}
uint32_t Le16(const uint8_t* p) {
    return uint32_t(p[1]) << 8 | p[0];
}
uint32_t Be32(const uint8_t* p) {
    return Be16(p) << 16 | Be16(p + 2);
}
// The halves are joined unsigned and then read as signed, so FF FF FF FF gives -1. The 64-bit
// result lets DeclaredSize negate even the lowest 32-bit value without overflow.
int64_t Le32s(const uint8_t* p) {
    return int32_t(Le16(p + 2) << 16 | Le16(p));
}

struct Size {
    uint64_t width = 0, height = 0;
};

// Walks the segments after the two-byte start marker until a frame header gives the size. If the
// bytes run out first there is no size, and FromEncoded refuses the picture.
std::optional<Size> JpegSize(std::span<const uint8_t> b) {
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        uint8_t marker = b[at + 1];
        // Extra FF bytes may pad a marker, so step one byte and look again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length field to skip by.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        uint32_t length = Be16(&b[at + 2]);
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            return Size{Be16(&b[at + 7]), Be16(&b[at + 5])};
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

// The dimensions the picture's header declares, for the formats pictures come in; none for
// anything else. GIF is not among them: the system's GIF decoder corrupts its heap on some
// malformed frames.
std::optional<Size> DeclaredSize(std::span<const uint8_t> b) {
    static const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() >= 24 && std::equal(std::begin(png), std::end(png), b.begin()))
        return Size{Be32(&b[16]), Be32(&b[20])};
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8) return JpegSize(b);
    if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
        // A BMP whose rows run top-down stores a negative height; only the magnitude matters here.
        int64_t w = Le32s(&b[18]), h = Le32s(&b[22]);
        return Size{uint64_t(w < 0 ? -w : w), uint64_t(h < 0 ? -h : h)};
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromEncoded(std::span<const uint8_t> bytes) {
    std::optional<Size> declared = DeclaredSize(bytes);
    if (!declared) {
        Log::Error("Texture: not a PNG, JPEG or BMP picture");
        return nullptr;
    }
    // The sides are tested first, which keeps the product small. 8192x2048 is exactly the pixel
    // limit and passes, 8192x2049 does not.
    if (declared->width > kMaxSide || declared->height > kMaxSide ||
        declared->width * declared->height > kMaxPixels) {
        Log::Error(Str("Texture: picture of ", declared->width, "x", declared->height,
                       " refused (too large)"));
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        Log::Error(Str("Texture: cannot decode image: ", IMG_GetError()));
        return nullptr;
    }
    if (uint64_t(loaded->w) * uint64_t(loaded->h) > kMaxPixels) {
        Log::Error("Texture: decoded picture larger than its header said; refused");
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(Str("Texture: cannot convert image: ", SDL_GetError()));
        return nullptr;
    }
    std::vector<uint32_t> pixels(size_t(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may be larger than width times 4.
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = reinterpret_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        SDL_memcpy(&pixels[size_t(y) * rgba->w], row, size_t(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    return FromPixels(w, h, std::move(pixels));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint32_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height) {
        Log::Error(
            Str("Texture: ", width, "x", height, " does not match ", rgba.size(), " pixels"));
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->width_ = width;
    texture->height_ = height;
    texture->pixels_ = std::move(rgba);
    return texture;
}

// The static pointer keeps the texture for the rest of the program; callers borrow it and must not
// delete it.
Texture* Texture::White() {
    static const std::shared_ptr<Texture> white = FromPixels(1, 1, {0xFFFFFFFFu});
    return white.get();
}

Texture::~Texture() {
    // The slot is a void pointer, so it must have been stored as a TextureOwner pointer for this
    // cast to be valid, and a non-null owner must still be alive here.
    if (backendOwner) static_cast<TextureOwner*>(backendOwner)->ReleaseUpload(*this);
}

void Texture::SetPixels(std::vector<uint32_t> rgba) {
    if (rgba.size() != size_t(width_) * height_) {
        Log::Error(
            Str("Texture: SetPixels with ", rgba.size(), " pixels for ", width_, "x", height_));
        return;
    }
    pixels_ = std::move(rgba);
    ++version_;
}

}  // namespace engine
