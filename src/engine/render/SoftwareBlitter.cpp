/*
 * Draws images, plain colours and textured triangles into a 32-bit SDL surface, with SSE2 for four
 * pixels at a time and scalar code for the rest. Copy tries a plain fill first, then asks Scaled
 * for the image at its on-screen size and blends the rows that show; Triangle takes its texels
 * from Scaled too. Scaled looks in a cache keyed by texture, version, region, size and flip, and
 * on a miss runs Stretch and usually Premultiply. Clear, Fill, Copy and Triangle stay inside the
 * rectangle set by SetClip. EndFrame advances the frame counter by which idle entries are dropped,
 * so it belongs after each frame's drawing.
 */
#include "engine/render/SoftwareBlitter.h"

#include <SDL.h>
#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A few screens' worth of images; beyond it the ones not shown this frame go.
constexpr size_t kBudgetBytes = 6u << 20;
// Images not shown for this many frames are let go even under the budget.
constexpr uint64_t kMaxIdleFrames = 120;

// floor(x / 255) in each 16-bit lane of `v` (lanes hold at most 255 * 255).
inline uint32_t Div255Lanes(uint32_t v) {
    // Adding 1 and the lane's own high byte before the shift makes the division exact without
    // dividing: 65025 gives 65025 + 1 + 254 = 65280, then 255, while 254 gives 255, then 0. The
    // sum stays below 65536, so no lane carries into its neighbour.
    return ((v + 0x00010001u + ((v >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}
// Every byte of `p` times f / 255.
inline uint32_t Scale(uint32_t p, uint32_t f) {
    // Bytes 0 and 2 are multiplied in one word and bytes 1 and 3 in another, which leaves each
    // product 16 bits of room. `f` must not exceed 255.
    return Div255Lanes((p & 0x00FF00FFu) * f) | (Div255Lanes(((p >> 8) & 0x00FF00FFu) * f) << 8);
}
// Premultiplied `s` over `d`.
inline uint32_t Over(uint32_t s, uint32_t d) {
    // The plain addition relies on no colour byte of `s` being above its alpha; otherwise a byte
    // could carry into the next. With alpha 128, colour 100 over 200 gives 100 + 200 * 127 / 255 =
    // 100 + 99 = 199.
    return s + Scale(d, 255 - (s >> 24));
}

// Every byte of the 16-bit lanes in `v` divided by 255, rounded down.
inline __m128i Div255(__m128i v) {
    // The same sum as in Div255Lanes, so vector and scalar pixels round alike. The shifts must be
    // the logical ones, because lanes go up to 65025 and would be negative as signed values.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)),
                          8);
}

// Four premultiplied pixels `s` over `d`.
inline __m128i Over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    // Shuffle 0xFF copies lane 3, the alpha, over all four lanes of a pixel, so each byte of the
    // target is scaled by 255 minus that pixel's alpha.
    __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xFF), 0xFF);
    __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xFF), 0xFF);
    __m128i dlo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, alo)));
    __m128i dhi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, ahi)));
    return _mm_adds_epu8(s, _mm_packus_epi16(dlo, dhi));
}

// Each byte of four pixels times its lane's factor / 255 (`f`: the four factors twice).
inline __m128i Tint4(__m128i s, __m128i f) {
    const __m128i zero = _mm_setzero_si128();
    // `f` has to hold factors of at most 255 in the target's byte order, since Div255 is exact
    // only for products up to 255 * 255.
    __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), f));
    __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), f));
    return _mm_packus_epi16(lo, hi);
}

// Four pixels of straight alpha premultiplied.
inline __m128i Premultiply4(__m128i s) {
    const __m128i zero = _mm_setzero_si128();
    // Colour lanes take the pixel's alpha, the alpha lane 255.
    const __m128i colours = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    // Multiplying alpha by 255 and dividing by 255 returns it unchanged, so one multiplication
    // serves all four lanes.
    const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    __m128i lo = _mm_unpacklo_epi8(s, zero), hi = _mm_unpackhi_epi8(s, zero);
    __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xFF), 0xFF);
    __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xFF), 0xFF);
    alo = _mm_or_si128(_mm_and_si128(alo, colours), alphaLane);
    ahi = _mm_or_si128(_mm_and_si128(ahi, colours), alphaLane);
    return _mm_packus_epi16(Div255(_mm_mullo_epi16(lo, alo)), Div255(_mm_mullo_epi16(hi, ahi)));
}

// One row of pixels over the target, optionally tinted; `straight`: not yet premultiplied.
void BlendRow(const uint32_t* from, uint32_t* to, int n, bool tinted, __m128i f,
              const uint32_t (&lane)[4], bool straight = false) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        __m128i a = _mm_and_si128(s, alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;  // all clear
        auto* at = reinterpret_cast<__m128i*>(to + x);
        // Opaque pixels may replace the target only without a tint, as the tint's alpha could make
        // them translucent. They need no premultiplying either, so this test can come before that
        // step.
        if (!tinted && _mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xFFFF) {
            _mm_storeu_si128(at, s);  // all opaque
            continue;
        }
        // Premultiplying comes before tinting: it needs the image's own alpha, while the tint
        // factors already include the tint's alpha.
        if (straight) s = Premultiply4(s);
        if (tinted) s = Tint4(s, f);
        _mm_storeu_si128(at, Over4(s, _mm_loadu_si128(at)));
    }
    // The last one to three pixels go through scalar steps with the same rounding, so a pixel's
    // result does not depend on where the row was clipped.
    for (; x < n; ++x) {
        uint32_t s = from[x];
        if (!(s >> 24)) continue;
        if (straight && s >> 24 != 255)
            s = (Scale(s & 0x00FFFFFFu, s >> 24) & 0x00FFFFFFu) | (s & 0xFF000000u);
        if (tinted) {
            uint32_t t = 0;
            // Each colour factor is at most the alpha factor, so after tinting no colour exceeds
            // its alpha, as Over requires.
            for (int k = 0; k < 4; ++k) t |= ((s >> (8 * k) & 255) * lane[k] / 255) << (8 * k);
            s = t;
        }
        to[x] = Over(s, to[x]);
    }
}

// Where destination pixels fall in the source, in 16.16 fixed point, as SDL's linear stretch
// places them: the start, the step, and how many pixels at each end clamp to the edge.
struct Scaler {
    int start, step, leftPad, rightPad;
};
// Pixel centres are matched, so the start is half a step less half a source pixel. Stretching 2
// pixels to 4 gives step 32768 and start -16384, that is positions -0.25, 0.25, 0.75 and 1.25: one
// pixel clamps at the left and one at the right. Positions past the last pair of source pixels
// count as right padding, so a one-pixel source is padding throughout. `to` must not be 0.
Scaler ScalerFor(int from, int to) {
    Scaler s{};
    s.step = int((int64_t(from) << 16) / to);
    s.start = int((int64_t(s.step) * 0x8000 + 0x8000) >> 16) - 0x8000;
    int at = s.start;
    for (int i = 0; i < to; ++i, at += s.step) {
        if (at < 0)
            ++s.leftPad;
        else if ((at >> 16) > from - 2)
            ++s.rightPad;
    }
    return s;
}

}  // namespace

// Rows blended first, then columns, with 7-bit weights and the edges clamped, as SDL does.
void SoftwareBlitter::StretchLinear(const uint32_t* src, int sw, int sh, size_t pitch,
                                    uint32_t* out, int dw, int dh, std::vector<uint16_t>& row) {
    // `pitch` counts pixels, not bytes, and `out` is packed with `dw` pixels a row. `row` is
    // scratch memory handed in by the caller so that its allocation is reused between calls.
    const Scaler h = ScalerFor(sh, dh), w = ScalerFor(sw, dw);
    const __m128i zero = _mm_setzero_si128();
    // One source row pair blended, 16 bits a byte (times 128, not rounded: SDL rounds once).
    row.resize(size_t(sw + 1) * 4);
    int fy = h.start;
    for (int i = 0; i < dh; ++i, fy += h.step) {
        const bool padded = i < h.leftPad || i > dh - 1 - h.rightPad;
        // Outside the padding the index is at most sh - 2, so the second row read below it exists.
        // Padded rows blend an edge row with itself at weight 0.
        const int index = padded ? (i < h.leftPad ? 0 : sh - 1) : fy >> 16;
        const int frac = padded ? 0 : (fy >> 9) & 127;
        const uint32_t* r0 = src + size_t(index) * pitch;
        const uint32_t* r1 = padded ? r0 : r0 + pitch;
        // The two weights add up to 128, so a blended value is at most 255 * 128 = 32640. That
        // still fits a signed 16-bit lane, which the multiply-add for the columns needs.
        const __m128i wb = _mm_set1_epi16(short(frac)), wa = _mm_set1_epi16(short(128 - frac));
        int c = 0;
        for (; c + 2 <= sw; c += 2) {
            __m128i a =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + c)), zero);
            __m128i b =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + c)), zero);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row.data() + size_t(c) * 4),
                             _mm_add_epi16(_mm_mullo_epi16(a, wa), _mm_mullo_epi16(b, wb)));
        }
        // With an odd width the last pixel is blended alone, since loading a pair would read past
        // the end of the source row.
        for (; c < sw; ++c)
            for (int k = 0; k < 4; ++k)
                row[size_t(c) * 4 + k] = uint16_t((r0[c] >> (8 * k) & 255) * (128 - frac) +
                                                  (r1[c] >> (8 * k) & 255) * frac);
        // Columns: each output byte is (first * (128 - f) + second * f) >> 14.
        auto pixel = [&](int at, int f) {
            __m128i pair =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data() + size_t(at) * 4));
            __m128i mixed = _mm_unpacklo_epi16(pair, _mm_srli_si128(pair, 8));
            // The low half weights the first pixel and the high half the second, matching the
            // interleaved lanes. Shifting by 14 takes out both factors of 128 at once: 32640 * 128
            // >> 14 = 255.
            __m128i weights = _mm_set1_epi32(int(uint32_t(f) << 16 | uint32_t(128 - f)));
            __m128i sum = _mm_srli_epi32(_mm_madd_epi16(mixed, weights), 14);
            __m128i px = _mm_packus_epi16(_mm_packs_epi32(sum, zero), zero);
            return uint32_t(_mm_cvtsi128_si32(px));
        };
        uint32_t* to = out + size_t(i) * dw;
        // `pixel` loads two neighbours at a time, so reading the last column touches one pixel
        // beyond it. The spare entry makes that load valid, and its weight there is 0.
        std::fill(row.begin() + size_t(sw) * 4, row.end(), 0);
        const uint32_t first = pixel(0, 0), last = pixel(sw - 1, 0);
        int x = 0;
        for (; x < w.leftPad; ++x) to[x] = first;
        // The position starts at the first column that is not clamped; from here to the right
        // padding both neighbours lie inside the row.
        int fx = w.start + w.leftPad * w.step;
        for (const int end = dw - w.rightPad; x < end; ++x, fx += w.step)
            to[x] = pixel(fx >> 16, (fx >> 9) & 127);
        for (; x < dw; ++x) to[x] = last;
    }
}

size_t SoftwareBlitter::SourceKeyHash::operator()(const SourceKey& k) const {
    size_t h = std::hash<const void*>()(k.texture) ^ (k.version * 0x9E3779B97F4A7C15ull);
    // Multiplying after each xor makes the order of the fields count, so swapping `sx` and `sy`
    // normally leads to another hash.
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.flip}) h = (h ^ size_t(uint32_t(v))) * 0x100000001B3ull;
    return h;
}

size_t SoftwareBlitter::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture) ^ (k.version * 0x9E3779B97F4A7C15ull);
    // The target size is hashed as well, because one region may be cached at several sizes.
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh, k.flip})
        h = (h ^ size_t(uint32_t(v))) * 0x100000001B3ull;
    return h;
}

bool SoftwareBlitter::Supports(const SDL_Surface* target) {
    const SDL_PixelFormat* f = target->format;
    if (f->BytesPerPixel != 4) return false;
    // Colours in the three low bytes, alpha (or nothing) in the top one.
    uint32_t colours = f->Rmask | f->Gmask | f->Bmask;
    // The blending code takes alpha from the top byte and writes through the pixel pointer without
    // locking, so other layouts and surfaces that need a lock are refused. A target without an
    // alpha mask is accepted; its top byte is just written along.
    return colours == 0x00FFFFFFu && (f->Amask == 0 || f->Amask == 0xFF000000u) &&
           !SDL_MUSTLOCK(target);
}

SoftwareBlitter::SoftwareBlitter(SDL_Surface* target)
    : target_(target),
      rShift_(target->format->Rshift),
      gShift_(target->format->Gshift),
      bShift_(target->format->Bshift) {
    // Drawing starts out limited to the whole surface. The surface is borrowed: the destructor
    // does not free it.
    SetClip(nullptr);
}

SoftwareBlitter::~SoftwareBlitter() {
    // Only the converted regions are SDL surfaces and need freeing by hand; the scaled images keep
    // their pixels in containers.
    for (auto& [key, source] : sources_) SDL_FreeSurface(source.surface);
}

void SoftwareBlitter::SetClip(const IntRect* clip) {
    IntRect full{0, 0, target_->w, target_->h};
    if (!clip) {
        clip_ = full;
        return;
    }
    int x0 = std::max(clip->x, 0), y0 = std::max(clip->y, 0);
    int x1 = std::min(clip->x + clip->w, full.w), y1 = std::min(clip->y + clip->h, full.h);
    // A clip wholly outside the target becomes zero wide or high, never negative, so the loops
    // over it draw nothing. A clip at x -10 and 50 wide becomes x 0 and 40 wide.
    clip_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Cuts `dst` to the clip and reports in `ox` and `oy` how much went at the left and top, so the
// caller can skip as much of its image. With the clip starting at 0, x -5 and width 20 become x 0,
// width 15 and `ox` 5. When nothing shows it returns false and changes none of its arguments.
bool SoftwareBlitter::Clip(IntRect& dst, int& ox, int& oy) const {
    int x0 = std::max(dst.x, clip_.x), y0 = std::max(dst.y, clip_.y);
    int x1 = std::min(dst.x + dst.w, clip_.x + clip_.w);
    int y1 = std::min(dst.y + dst.h, clip_.y + clip_.h);
    if (x1 <= x0 || y1 <= y0) return false;
    ox = x0 - dst.x;
    oy = y0 - dst.y;
    dst = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void SoftwareBlitter::Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint32_t px = SDL_MapRGBA(target_->format, r, g, b, a);
    for (int y = clip_.y; y < clip_.y + clip_.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                                size_t(y) * target_->pitch) +
                    clip_.x;
        // The pixels are replaced, not blended, even if `a` is below 255.
        std::fill(row, row + clip_.w, px);
    }
}

void SoftwareBlitter::Fill(IntRect dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    int ox, oy;
    if (a == 0 || !Clip(dst, ox, oy)) return;
    auto pre = [a](uint32_t c) { return c * a / 255; };
    // Takes a straight colour and premultiplies it once for the whole area: 200 at alpha 128
    // becomes 100. The offsets from Clip are not needed, as every pixel is the same.
    uint32_t px = pre(r) << rShift_ | pre(g) << gShift_ | pre(b) << bShift_ | uint32_t(a) << 24;
    for (int y = dst.y; y < dst.y + dst.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                                size_t(y) * target_->pitch) +
                    dst.x;
        if (a == 255) {
            std::fill(row, row + dst.w, px);
            continue;
        }
        const __m128i s = _mm_set1_epi32(int(px));
        int x = 0;
        for (; x + 4 <= dst.w; x += 4) {
            auto* at = reinterpret_cast<__m128i*>(row + x);
            _mm_storeu_si128(at, Over4(s, _mm_loadu_si128(at)));
        }
        for (; x < dst.w; ++x) row[x] = Over(px, row[x]);
    }
}

// The returned image is meant for immediate use: the next changing size overwrites the scratch
// image, and later calls may drop cached ones. Callers must check for empty pixels, which stand
// for a failed stretch.
const SoftwareBlitter::Image* SoftwareBlitter::Scaled(Texture& texture, IntRect src, int dw, int dh,
                                                      int flip) {
    Key key{&texture, texture.version(), src.x, src.y, src.w, src.h, dw, dh, flip};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUse = frame_;
        return &it->second;
    }
    // Images of a texture's older pixels will not show again.
    if (auto [it, fresh] = versions_.try_emplace(&texture, texture.version());
        !fresh && it->second != texture.version()) {
        // The drop leaves `versions_` alone, so `it` is still valid on the next line.
        DropImagesOf(texture);
        it->second = texture.version();
    }
    // A size that changes from frame to frame (an opening animation) is drawn from a
    // scratch image: caching each size would only fill memory. `sizes_` holds the size of
    // each region's last miss.
    SourceKey sk{&texture, texture.version(), src.x, src.y, src.w, src.h, flip};
    // Looked up after the drop above, which erases entries of `sizes_` and would leave an earlier
    // reference dangling.
    LastSize& last = sizes_[sk];
    // (Misses of several sizes in one frame are one region used at several sizes: cached.)
    const bool animating = flip == 0 && last.frame + 1 == frame_ && (last.w != dw || last.h != dh);
    last = {dw, dh, frame_};
    Image fresh;
    Image& image = animating ? scratch_ : fresh;
    image.pixels.resize(size_t(dw) * dh);
    // While the size changes, the converted region is kept, so the next frame only has to stretch
    // it again. A failed image is not cached, and the next request tries again.
    if (!Stretch(texture, src, animating, image.pixels.data(), dw, dh)) {
        Log::Error(Str("Renderer: cannot scale an image: ", SDL_GetError()));
        image.pixels.clear();
        return &none_;
    }
    // A scratch image is shown once: premultiplied while it is blended, not before.
    image.straight = animating;
    image.opaque = !animating && Premultiply(image.pixels.data(), dw, dh, flip);
    if (animating) return &scratch_;
    image.lastUse = frame_;
    // Only cached images are counted here; the scratch image stays outside the budget.
    bytes_ += image.pixels.size() * 4;
    return &cache_.emplace(key, std::move(image)).first->second;
}

bool SoftwareBlitter::Premultiply(uint32_t* px, int w, int h, int flip) {
    bool opaque = true;
    for (size_t i = 0, n = size_t(w) * h; i < n; ++i) {
        uint32_t p = px[i], a = p >> 24;
        if (a == 255) continue;
        opaque = false;
        // Fully clear pixels become 0 in all bytes, so colour left under them cannot be added to
        // the target by Over.
        px[i] = a == 0 ? 0 : (Scale(p & 0x00FFFFFFu, a) & 0x00FFFFFFu) | a << 24;
    }
    // Bit 1 mirrors left to right and bit 2 top to bottom, as Copy sets them. In an image of odd
    // height the middle row stays where it is.
    if (flip & 1)
        for (int y = 0; y < h; ++y) std::reverse(px + size_t(y) * w, px + size_t(y + 1) * w);
    if (flip & 2)
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(px + size_t(y) * w, px + size_t(y + 1) * w,
                             px + size_t(h - 1 - y) * w);
    return opaque;
}

// The region in the target's layout with straight alpha, stretched into `out` as SDL's own
// copy does; `keepSource` keeps the converted region for the next sizes.
bool SoftwareBlitter::Stretch(Texture& texture, IntRect src, bool keepSource, uint32_t* out, int dw,
                              int dh) {
    const SDL_PixelFormat* f = target_->format;
    // An alpha mask is asked for even when the target has none, because the image's alpha is still
    // needed for blending.
    Uint32 format = SDL_MasksToPixelFormatEnum(32, f->Rmask, f->Gmask, f->Bmask, 0xFF000000u);
    // The flip is left at 0, since the converted region is the same for every flip.
    SourceKey sk{&texture, texture.version(), src.x, src.y, src.w, src.h, 0};
    if (!keepSource && !sources_.count(sk)) {
        // A region drawn once (it moves or changes size every frame) is converted into a
        // reused buffer, so such frames allocate nothing.
        converted_.resize(size_t(src.w) * src.h);
        const uint32_t* px = texture.pixels().data();
        for (int y = 0; y < src.h; ++y) {
            const uint32_t* in = px + size_t(src.y + y) * texture.width() + src.x;
            uint32_t* o = converted_.data() + size_t(y) * src.w;
            for (int x = 0; x < src.w; ++x) {
                const uint32_t p = in[x];  // 0xRRGGBBAA
                o[x] = ((p >> 24) << f->Rshift) | (((p >> 16) & 0xFF) << f->Gshift) |
                       (((p >> 8) & 0xFF) << f->Bshift) | ((p & 0xFF) << 24);
            }
        }
        // At equal size the pixels are copied untouched, which skips the filter.
        if (src.w == dw && src.h == dh)
            std::memcpy(out, converted_.data(), converted_.size() * 4);
        else
            StretchLinear(converted_.data(), src.w, src.h, size_t(src.w), out, dw, dh, row_);
        return true;
    }
    SDL_Surface* conv = nullptr;
    if (auto it = sources_.find(sk); it != sources_.end()) {
        conv = it->second.surface;
        it->second.lastUse = frame_;
    } else {
        auto* region = const_cast<uint32_t*>(texture.pixels().data()) +
                       size_t(src.y) * texture.width() + src.x;
        // The surface is a window onto the texture's own pixels, so its pitch is that of the whole
        // texture. SDL neither copies nor frees them, and the conversion only reads them, which is
        // why the const_cast above does no harm.
        SDL_Surface* wrap = SDL_CreateRGBSurfaceWithFormatFrom(
            region, src.w, src.h, 32, texture.width() * 4, SDL_PIXELFORMAT_RGBA8888);
        conv = wrap ? SDL_ConvertSurfaceFormat(wrap, format, 0) : nullptr;
        if (wrap) SDL_FreeSurface(wrap);
        if (!conv) return false;
        if (keepSource) {
            // From here `sources_` owns the surface, and its bytes count toward the budget until
            // EndFrame or DropImagesOf frees it.
            sources_.emplace(sk, Source{conv, frame_});
            bytes_ += size_t(src.w) * src.h * 4;
        }
    }
    bool ok = true;
    if (src.w == dw && src.h == dh) {
        // Copied row by row, as the surface's pitch may be wider than its pixels while `out` has
        // no gaps.
        for (int y = 0; y < dh; ++y)
            std::memcpy(out + size_t(y) * dw,
                        static_cast<uint8_t*>(conv->pixels) + size_t(y) * conv->pitch,
                        size_t(dw) * 4);
    } else {
        StretchLinear(static_cast<const uint32_t*>(conv->pixels), src.w, src.h,
                      size_t(conv->pitch) / 4, out, dw, dh, row_);
    }
    if (!sources_.count(sk)) SDL_FreeSurface(conv);
    return ok;
}

// The scan runs once per region and texture version and stops at the first differing pixel; later
// calls read the stored answer. The region must be non-empty and inside the texture, because its
// first pixel is read unconditionally. `rgba` is set even when the answer is false.
bool SoftwareBlitter::Uniform(Texture& texture, IntRect src, uint32_t& rgba) {
    SourceKey key{&texture, texture.version(), src.x, src.y, src.w, src.h, 0};
    auto [it, fresh] = regions_.try_emplace(key);
    Region& region = it->second;
    region.lastUse = frame_;
    if (fresh) {
        const uint32_t* px = texture.pixels().data();
        const uint32_t first = px[size_t(src.y) * texture.width() + src.x];
        bool same = true;
        for (int y = 0; y < src.h && same; ++y) {
            const uint32_t* row = px + size_t(src.y + y) * texture.width() + src.x;
            for (int x = 0; x < src.w && same; ++x) same = row[x] == first;
        }
        region.uniform = same;
        region.rgba = first;
    }
    rgba = region.rgba;
    return region.uniform;
}

bool SoftwareBlitter::Opaque(Texture& texture) {
    auto [it, fresh] = opaque_.try_emplace(&texture, 0, false);
    // A new entry starts with version 0 as a placeholder, so `fresh` is tested as well: a texture
    // that really has version 0 is still scanned.
    if (fresh || it->second.first != texture.version()) {
        bool all = true;
        for (uint32_t p : texture.pixels())
            if ((p & 255) != 255) {
                all = false;
                break;
            }
        it->second = {texture.version(), all};
    }
    return it->second.second;
}

// False means that nothing was drawn and the caller has to copy the image itself; true means the
// copy is finished, including when nothing shows.
bool SoftwareBlitter::Copy(Texture& texture, IntRect src, IntRect dst, bool flipX, bool flipY,
                           uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (src.w <= 0 || src.h <= 0) return false;
    if (dst.w <= 0 || dst.h <= 0 || a == 0) return true;
    // `dst` keeps its full size, because the image is scaled for the whole rectangle and only the
    // part in `shown` is blended.
    IntRect shown = dst;
    int ox, oy;
    if (!Clip(shown, ox, oy)) return true;
    // Far larger than what shows (a long list behind its mask, a huge zoom): not worth a
    // picture of its own; the caller copies it the plain way.
    // A region of one colour (plain panels, "shape:rect") is a fill at any size.
    if (uint32_t one = 0; Uniform(texture, src, one)) {
        auto mod = [](uint32_t c, uint8_t m) { return uint8_t(c * m / 255); };
        // Tint and colour are multiplied before filling: alpha 128 under a tint alpha of 128 gives
        // 64. Fill clips by itself, so it gets the whole rectangle, and a flip makes no difference
        // to a single colour.
        Fill(dst, mod(one >> 24, r), mod(one >> 16 & 255, g), mod(one >> 8 & 255, b),
             mod(one & 255, a));
        return true;
    }
    // A 400x2000 image showing 400x300 has 800000 pixels against a limit of 4 * 120000 = 480000
    // and is refused. Images of up to 65536 pixels pass however little of them shows.
    if (int64_t(dst.w) * dst.h > std::max<int64_t>(4 * int64_t(shown.w) * shown.h, 256 * 256))
        return false;
    const Image* image = Scaled(texture, src, dst.w, dst.h, (flipX ? 1 : 0) | (flipY ? 2 : 0));
    // A failed stretch has been logged already; true keeps the caller from drawing the image
    // another way.
    if (image->pixels.empty()) return true;
    const bool tinted = !(r == 255 && g == 255 && b == 255 && a == 255);
    // The tint per byte lane: colours take their own factor times alpha, alpha its own.
    uint32_t lane[4] = {};
    // A shift divided by 8 is the byte's position in the pixel, so red at shift 16 goes to lane 2.
    // This keeps the tint right for either order of the colours.
    lane[rShift_ / 8] = uint32_t(r) * a / 255;
    lane[gShift_ / 8] = uint32_t(g) * a / 255;
    lane[bShift_ / 8] = uint32_t(b) * a / 255;
    lane[3] = a;
    const __m128i f =
        _mm_setr_epi16(short(lane[0]), short(lane[1]), short(lane[2]), short(lane[3]),
                       short(lane[0]), short(lane[1]), short(lane[2]), short(lane[3]));
    for (int y = 0; y < shown.h; ++y) {
        const uint32_t* from = image->pixels.data() + size_t(oy + y) * dst.w + ox;
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                                size_t(shown.y + y) * target_->pitch) +
                    shown.x;
        // An opaque image without a tint hides what is below it, so its rows are copied with no
        // blending.
        if (!tinted && image->opaque)
            std::memcpy(row, from, size_t(shown.w) * 4);
        else
            BlendRow(from, row, shown.w, tinted, f, lane, image->straight);
    }
    return true;
}

bool SoftwareBlitter::Triangle(Texture& texture, const float (&xy)[6], const float (&uv)[6],
                               uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const int tw = texture.width(), th = texture.height();
    if (tw <= 0 || th <= 0) return false;
    if (a == 0) return true;
    // Corners in half pixels and texels (0..size-1), truncated as SDL truncates them.
    int64_t dx[3], dy[3], sx[3], sy[3];
    for (int k = 0; k < 3; ++k) {
        // Written as a negated comparison so that NaN is refused too. The bound also keeps the
        // conversion to int valid.
        if (!(std::fabs(xy[2 * k]) < 1e6f && std::fabs(xy[2 * k + 1]) < 1e6f)) return false;
        // Doubling the corners puts the centre of pixel x at the whole number 2x + 1, so the edge
        // tests need no fractions.
        dx[k] = int64_t(int(xy[2 * k])) * 2;
        dy[k] = int64_t(int(xy[2 * k + 1])) * 2;
        sx[k] = std::clamp<int64_t>(int64_t(uv[2 * k] * (tw - 1)), 0, tw - 1);
        sy[k] = std::clamp<int64_t>(int64_t(uv[2 * k + 1] * (th - 1)), 0, th - 1);
    }
    // Positive on one side of the edge from corner i to corner j, negative on the other and 0 on
    // it. For the third corner it is the triangle's doubled area in these units.
    auto cross = [&](int i, int j, int64_t cx, int64_t cy) {
        return (dx[j] - dx[i]) * (cy - dy[i]) - (dy[j] - dy[i]) * (cx - dx[i]);
    };
    int64_t area = cross(0, 1, dx[2], dy[2]);
    if (area == 0) return true;
    const bool clockwise = area > 0;
    // With y pointing down, a positive area means clockwise. Multiplying by `sign` makes the
    // weights inside positive for both windings, so the steps below need only one form.
    const int64_t sign = clockwise ? 1 : -1;
    area *= sign;
    // Pixels on an edge belong to the triangle on its top or left side only.
    auto topLeft = [&](int i, int j) {
        if (clockwise) return (dy[i] == dy[j] && dx[i] < dx[j]) || dy[j] < dy[i];
        return (dy[i] == dy[j] && dx[j] < dx[i]) || dy[i] < dy[j];
    };
    // Entry k belongs to the edge opposite corner k, the same numbering as the weights. With -1 a
    // weight of exactly 0 counts as outside, so a pixel centre on an edge shared by two adjoining
    // triangles is drawn once, not blended twice.
    const int64_t bias[3] = {topLeft(1, 2) ? 0 : -1, topLeft(2, 0) ? 0 : -1,
                             topLeft(0, 1) ? 0 : -1};
    int64_t x0 = std::min({dx[0], dx[1], dx[2]}) / 2, x1 = std::max({dx[0], dx[1], dx[2]}) / 2;
    int64_t y0 = std::min({dy[0], dy[1], dy[2]}) / 2, y1 = std::max({dy[0], dy[1], dy[2]}) / 2;
    x0 = std::max<int64_t>(x0, clip_.x), y0 = std::max<int64_t>(y0, clip_.y);
    x1 = std::min<int64_t>(x1, clip_.x + clip_.w), y1 = std::min<int64_t>(y1, clip_.y + clip_.h);
    if (x1 <= x0 || y1 <= y0) return true;
    // The texels read, premultiplied in the target's layout: the whole texture (a filled
    // image's triangles read a different part each frame), or only the part read when the
    // texture is large.
    IntRect region{0, 0, tw, th};
    // Inside the triangle the texel is a weighted mean of the three corners, so it cannot leave
    // their bounding box, and that box is all a large texture has to supply.
    if (int64_t(tw) * th > 512 * 512) {
        region.x = int(std::min({sx[0], sx[1], sx[2]}));
        region.y = int(std::min({sy[0], sy[1], sy[2]}));
        region.w = int(std::max({sx[0], sx[1], sx[2]})) + 1 - region.x;
        region.h = int(std::max({sy[0], sy[1], sy[2]})) + 1 - region.y;
    }
    // The size asked for equals the region's, so the texels are converted but not filtered.
    const Image* image = Scaled(texture, region, region.w, region.h, 0);
    if (image->pixels.empty()) return true;
    const bool tinted = !(r == 255 && g == 255 && b == 255 && a == 255);
    uint32_t lane[4] = {};
    lane[rShift_ / 8] = uint32_t(r) * a / 255;
    lane[gShift_ / 8] = uint32_t(g) * a / 255;
    lane[bShift_ / 8] = uint32_t(b) * a / 255;
    lane[3] = a;
    // Weights step linearly across a row; the texel is their blend of the corners, divided by
    // the area and rounded down, stepped as a quotient and remainder.
    int64_t stepX[3];
    for (int k = 0; k < 3; ++k) {
        int i = (k + 1) % 3, j = (k + 2) % 3;
        // One pixel to the right is two half pixels, hence the factor 2.
        stepX[k] = -(dy[j] - dy[i]) * 2 * sign;
    }
    auto texel = [&](const int64_t(&w)[3], const int64_t(&s)[3]) {
        // The three weights add up to `area`, so the third is replaced by area - w[0] - w[1]. The
        // result is the texel times `area`, not yet divided.
        return w[0] * (s[0] - s[2]) + w[1] * (s[1] - s[2]) + s[2] * area;
    };
    auto floorDiv = [area](int64_t n, int64_t& q, int64_t& rem) {
        q = n / area;
        rem = n % area;
        // C++ division rounds toward zero, so negative values are corrected: -7 / 4 gives -1
        // remainder -3, which becomes -2 remainder 1. The remainder thus stays between 0 and area
        // - 1.
        if (rem < 0) rem += area, --q;
    };
    const int64_t stepU = stepX[0] * (sx[0] - sx[2]) + stepX[1] * (sx[1] - sx[2]);
    const int64_t stepV = stepX[0] * (sy[0] - sy[2]) + stepX[1] * (sy[1] - sy[2]);
    int64_t du, duRem, dv, dvRem;
    floorDiv(stepU, du, duRem);
    floorDiv(stepV, dv, dvRem);
    const int iw = region.w, ih = region.h;
    for (int64_t y = y0; y < y1; ++y) {
        int64_t w[3];
        for (int k = 0; k < 3; ++k) {
            int i = (k + 1) % 3, j = (k + 2) % 3;
            w[k] = cross(i, j, 2 * x0 + 1, 2 * y + 1) * sign;
        }
        // The run of pixels inside all three edges, from each edge's linear weight.
        int64_t from = x0, to = x1;
        for (int k = 0; k < 3; ++k) {
            const int64_t need = -bias[k] - w[k];  // steps * stepX[k] >= need
            if (stepX[k] > 0) {
                // Rounded up to the first step that is inside: with a need of 10 and a step of 4
                // it is 3, since 2 * 4 falls short.
                from = std::max(from, x0 + (need <= 0 ? 0 : (need + stepX[k] - 1) / stepX[k]));
            } else if (stepX[k] < 0) {
                if (need > 0)
                    to = x0;  // outside from the start, and going further out
                else
                    to = std::min(to, x0 + (-need) / (-stepX[k]) + 1);
            } else if (need > 0) {
                to = x0;
            }
        }
        if (from >= to) continue;
        // The weights were taken at `x0`, so they are moved to the first pixel drawn before the
        // texel is worked out.
        for (int k = 0; k < 3; ++k) w[k] += stepX[k] * (from - x0);
        int64_t u, uRem, v, vRem;
        floorDiv(texel(w, sx), u, uRem);
        floorDiv(texel(w, sy), v, vRem);
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                                size_t(y) * target_->pitch);
        for (int64_t x = from; x < to; ++x) {
            int tx = int(std::clamp<int64_t>(u - region.x, 0, iw - 1));
            int ty = int(std::clamp<int64_t>(v - region.y, 0, ih - 1));
            uint32_t s = image->pixels[size_t(ty) * iw + tx];
            if (s >> 24) {
                // The texels may be straight here: if Copy missed the same region at another size
                // in the previous frame, Scaled treats this request as a changing size and returns
                // the scratch image.
                if (image->straight && s >> 24 != 255)
                    s = (Scale(s & 0x00FFFFFFu, s >> 24) & 0x00FFFFFFu) | (s & 0xFF000000u);
                if (tinted) {
                    uint32_t t = 0;
                    for (int k = 0; k < 4; ++k)
                        t |= ((s >> (8 * k) & 255) * lane[k] / 255) << (8 * k);
                    s = t;
                }
                row[x] = s >> 24 == 255 ? s : Over(s, row[x]);
            }
            u += du, uRem += duRem, v += dv, vRem += dvRem;
            // Both remainders are below `area`, so their sum holds at most one carry. Stepping by
            // 3/4 from 0 gives 0, 0, 1, 2 with remainders 0, 3, 2, 1, the same as dividing anew
            // for each pixel.
            if (uRem >= area) uRem -= area, ++u;
            if (vRem >= area) vRem -= area, ++v;
        }
    }
    return true;
}

void SoftwareBlitter::EndFrame() {
    // The counter moves on first, so entries used in the frame just finished have an idle count of
    // 1 below.
    ++frame_;
    const bool over = bytes_ > kBudgetBytes;
    // Under the budget the caches are swept only on every 60th frame, so idle entries can outlive
    // their limit by a little.
    if (!over && frame_ % 60 != 0) return;
    for (auto it = sources_.begin(); it != sources_.end();) {
        uint64_t idle = frame_ - it->second.lastUse;
        if (idle > 2) {
            bytes_ -= size_t(it->second.surface->w) * it->second.surface->h * 4;
            SDL_FreeSurface(it->second.surface);
            it = sources_.erase(it);
        } else {
            ++it;
        }
    }
    // Scaled only compares with a miss from the frame directly before, so older sizes have no
    // further use.
    std::erase_if(sizes_, [this](const auto& e) { return frame_ - e.second.frame > 2; });
    std::erase_if(regions_,
                  [this](const auto& e) { return frame_ - e.second.lastUse > kMaxIdleFrames; });
    for (auto it = cache_.begin(); it != cache_.end();) {
        uint64_t idle = frame_ - it->second.lastUse;
        // Over the budget, whatever the finished frame did not use goes. What it did use stays
        // even if that alone exceeds the budget, as it would otherwise be rebuilt for the next
        // frame.
        if (idle > kMaxIdleFrames || (over && idle > 1)) {
            bytes_ -= it->second.pixels.size() * 4;
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

// The caches are keyed by the texture's address, so entries left behind could be taken for those
// of another texture created later at the same address. Only the address is used here; the texture
// is not read.
void SoftwareBlitter::Forget(const Texture& texture) {
    versions_.erase(&texture);
    opaque_.erase(&texture);
    DropImagesOf(texture);
}

// Clears the entries of every version of the texture and takes their bytes off the total.
// `versions_` and `opaque_` are left to the callers, since Scaled holds an iterator into
// `versions_` during the call.
void SoftwareBlitter::DropImagesOf(const Texture& texture) {
    for (auto it = sources_.begin(); it != sources_.end();) {
        if (it->first.texture == &texture) {
            bytes_ -= size_t(it->second.surface->w) * it->second.surface->h * 4;
            SDL_FreeSurface(it->second.surface);
            it = sources_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(sizes_, [&](const auto& e) { return e.first.texture == &texture; });
    std::erase_if(regions_, [&](const auto& e) { return e.first.texture == &texture; });
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->first.texture == &texture) {
            bytes_ -= it->second.pixels.size() * 4;
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
