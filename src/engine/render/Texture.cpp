#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/TextureOwner.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromEncoded(std::span<const uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        Log::Error(Str("Texture: cannot decode image: ", IMG_GetError()));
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

Texture* Texture::White() {
    static const std::shared_ptr<Texture> white = FromPixels(1, 1, {0xFFFFFFFFu});
    return white.get();
}

Texture::~Texture() {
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
