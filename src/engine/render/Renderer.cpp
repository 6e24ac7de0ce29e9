/*
 * Draws batched UI triangles with SDL into a window or an offscreen surface, and writes pixels
 * through a SoftwareBlitter instead where the surface allows it. Init settles the set-up once: an
 * accelerated window, a software frame scaled into a window, or an offscreen surface. A frame then
 * runs Begin, Draw and Present, and with the blitter Begin only notes the clear, which a covering
 * rectangle can make needless. SDL's queue and the blitter share one surface, so queued work is
 * flushed before the blitter writes. Textures are uploaded on first need and remembered, so that
 * the copies go when the renderer does.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string_view>
#include <unordered_set>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareBlitter.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureOwner.h"

namespace engine {
namespace {

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128.
uint8_t ToByte(float v) {
    return uint8_t(Clamp01(v) * 255.f + 0.5f);
}

// Whether OpenGL here could only be a software rasteriser (Mesa's llvmpipe or softpipe), known
// before a GL context is made: loading one costs more memory and start-up time than SDL's own
// software path, and draws no faster. SONGQUIZ_RENDERER=software|accelerated decides instead.
bool GlWouldBeSoftware() {
    // Any other value of the variable falls through to the detection below.
    if (const char* choice = std::getenv("SONGQUIZ_RENDERER")) {
        if (std::string_view(choice) == "software") return true;
        if (std::string_view(choice) == "accelerated") return false;
    }
    if (const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE"); v && *v && std::string_view(v) != "0")
        return true;
    if (const char* v = std::getenv("GALLIUM_DRIVER"))
        for (const char* soft : {"llvmpipe", "softpipe", "swr"})
            if (std::string_view(v) == soft) return true;
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
        return true;
    // No GPU device node: Mesa would fall back to its software rasteriser.
    std::error_code ec;
    // With `ec`, a missing directory gives an empty loop instead of an exception, and the last
    // check decides.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
    }
    return !std::filesystem::exists("/dev/nvidia0", ec);
}

// A GL renderer that turned out to run on a software rasteriser anyway.
bool RunsOnSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The six-character prefix also takes in SDL's "opengles" and "opengles2" drivers.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    // glGetString needs a current GL context, which creating the renderer has just provided. It is
    // looked up at run time, so nothing here links against GL.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    // An unknown rasteriser counts as hardware, and the accelerated renderer stays.
    if (!name) return false;
    std::string_view gl(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (gl.find(soft) != std::string_view::npos) return true;
    return false;
}

// Holds its SDL objects as raw handles and frees them in the destructor. As a TextureOwner it is
// also what a texture's backendOwner points to, so another renderer about to use that texture can
// make this one drop its upload first.
class SdlRenderer final : public Renderer, public TextureOwner {
public:
    explicit SdlRenderer(const Options& options) : options_(options) {}

    ~SdlRenderer() override {
        // Uploads before the renderer, the renderer before its window and surface.
        for (Texture* t : uploads_) Forget(*t);
        // The loop uses Forget and not ReleaseUpload, which would erase from the set while it is
        // being walked.
        uploads_.clear();
        blitter_.reset();
        // The watch holds a bare pointer to this object, so it goes before anything that
        // MapPointer reads.
        if (windowFrame_) SDL_DelEventWatch(MapPointer, this);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (surface_) SDL_FreeSurface(surface_);
        // Undoes only the video start made by Init, and shuts SDL down altogether only when no
        // other subsystem is still running.
        if (videoInit_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        }
    }

    // May return false half way through; whatever was made by then stays in the members for the
    // destructor to free.
    bool Init() {
        if (options_.window) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                Log::Error(Str("Renderer: SDL video init failed: ", SDL_GetError()));
                return false;
            }
            videoInit_ = true;
            window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, options_.windowWidth,
                                       options_.windowHeight, SDL_WINDOW_RESIZABLE);
            if (!window_) {
                Log::Error(Str("Renderer: cannot create window: ", SDL_GetError()));
                return false;
            }
            // Asked after video init, because the check reads the name of the current video
            // driver.
            bool software = GlWouldBeSoftware();
            if (!software) {
                Uint32 flags =
                    SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
                renderer_ = SDL_CreateRenderer(window_, -1, flags);
                if (!renderer_) {
                    Log::Warning(Str("Renderer: no accelerated renderer (", SDL_GetError(),
                                     "), using software"));
                    software = true;
                } else if (RunsOnSoftwareGl(renderer_)) {
                    Log::Info("Renderer: OpenGL runs on a software rasteriser; using software");
                    // SDL does not let a window have both a renderer and a window surface, so this
                    // renderer goes before InitSoftwareWindow asks for the surface.
                    SDL_DestroyRenderer(renderer_);
                    renderer_ = nullptr;
                    software = true;
                }
            }
            if (software) return InitSoftwareWindow();
            // From here on SDL itself letterboxes the frame and maps mouse events, so this path
            // needs no MapPointer.
            SDL_RenderSetLogicalSize(renderer_, options_.logicalWidth, options_.logicalHeight);
            SDL_RendererInfo info;
            // Upload converts to the renderer's first listed format. If the query fails, RGBA8888
            // stays and pixels are passed on as they are.
            if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0)
                uploadFormat_ = info.texture_formats[0];
        } else {
            surface_ = SDL_CreateRGBSurfaceWithFormat(
                0, options_.logicalWidth, options_.logicalHeight, 32, SDL_PIXELFORMAT_RGBA32);
            // SDL's software renderer draws into the surface it is given but does not own it,
            // hence the separate free in the destructor.
            renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
            if (!renderer_) {
                Log::Error(Str("Renderer: cannot create offscreen renderer: ", SDL_GetError()));
                return false;
            }
            // Uploads in the target's own layout blit without conversion.
            uploadFormat_ = surface_->format->format;
        }
        return Finish();
    }

    // A window drawn in software: the frame is drawn at the logical size into a surface of
    // the window's layout, then scaled into the window's letterbox when presented. Pointer
    // events are mapped to logical units here, as SDL does for a renderer's logical size.
    bool InitSoftwareWindow() {
        // SDL would otherwise back the window surface with a GL texture, GL being what the
        // software path avoids.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Surface* win = SDL_GetWindowSurface(window_);
        if (!win) {
            Log::Error(Str("Renderer: no window surface: ", SDL_GetError()));
            return false;
        }
        // Sharing the window's four-byte layout lets presenting scale straight across; a window of
        // another depth gets an RGBA32 frame, converted when presented.
        Uint32 format =
            win->format->BytesPerPixel == 4 ? win->format->format : Uint32(SDL_PIXELFORMAT_RGBA32);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.logicalWidth, options_.logicalHeight,
                                                  32, format);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            Log::Error(Str("Renderer: cannot create software renderer: ", SDL_GetError()));
            return false;
        }
        uploadFormat_ = format;
        // Set together with the watch below, since the destructor uses this flag to decide whether
        // to remove it.
        windowFrame_ = true;
        SDL_AddEventWatch(MapPointer, this);
        return Finish();
    }

    bool Finish() {
        // Untextured geometry blends with the draw blend mode.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info;
        software_ =
            SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The variable counts as soon as it exists, whatever its value, even "0". Either switch
        // leaves all drawing to SDL.
        const bool reference = options_.reference || std::getenv("SONGQUIZ_RENDER_REFERENCE");
        // Without a blitter the object still works: Draw then goes through SDL, and KeepsPicture
        // reports false.
        if (software_ && surface_ && !reference && SoftwareBlitter::Supports(surface_))
            blitter_ = std::make_unique<SoftwareBlitter>(surface_);
        return true;
    }

    // Opens a frame and drops the clip left by the last one. With a blitter the clear is put off;
    // otherwise it is given to SDL at once.
    void Begin(Color clear) override {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipped_ = false;
        if (blitter_) {
            // Completes anything left from an earlier frame, a postponed clear included, before
            // the blitter's clip changes under it.
            Direct();
            IntRect area{area_.x, area_.y, area_.w, area_.h};
            // Limits the coming clear to the draw area, so SetDrawArea has to be called before
            // Begin.
            blitter_->SetClip(hasArea_ ? &area : nullptr);
            // Cleared when drawing starts, unless an opaque cover makes it pointless.
            pendingClear_ = true;
            clear_ = {ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)};
            return;
        }
        SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                               ToByte(clear.a));
        SDL_RenderClear(renderer_);
    }

    // Walks the batches in order, setting the clip for each and choosing the route: the blitter,
    // SDL rectangles on a software renderer, or plain geometry on an accelerated one.
    void Draw(const DrawList& list) override {
        if (list.vertices.empty()) return;
        // One byte colour per vertex, at the same index as in the list, so the same indices serve
        // both arrays.
        colors_.resize(list.vertices.size());
        for (size_t i = 0; i < list.vertices.size(); ++i) {
            const Color& c = list.vertices[i].color;
            colors_[i] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        }
        // What an opaque rectangle over the whole area hides is not drawn (a full-screen
        // window over the main screen).
        size_t firstBatch = 0;
        uint32_t firstIndex = 0;
        if (blitter_) {
            bool covered = LastCover(list, firstBatch, firstIndex);
            // Runs while the blitter still has the clip set by Begin; the batches below replace it
            // with their own. With a cover the clear is dropped, as the cover hides it.
            if (pendingClear_ && !covered) ClearNow();
            pendingClear_ = false;
        }
        for (size_t bi = firstBatch; bi < list.batches.size(); ++bi) {
            DrawBatch b = list.batches[bi];
            // Trims the starting batch to the cover. With firstIndex 12, indexCount 18 and a cover
            // at index 24, 6 indices from 24 on remain.
            if (bi == firstBatch && firstIndex > b.firstIndex) {
                b.indexCount -= firstIndex - b.firstIndex;
                b.firstIndex = firstIndex;
            }
            SDL_Rect r{};
            bool clip = b.clipped;
            if (clip) {
                // Rounded outwards so that partly covered pixels stay in: x 10.4 with width 5.2
                // becomes 10 to 16, a width of 6.
                r = {int(std::floor(b.clip.x)), int(std::floor(b.clip.y)), 0, 0};
                r.w = int(std::ceil(b.clip.x + b.clip.width)) - r.x;
                r.h = int(std::ceil(b.clip.y + b.clip.height)) - r.y;
            }
            // With a draw area every batch is clipped, either to the area alone or to the part it
            // shares with the batch's own clip.
            if (hasArea_) {
                SDL_Rect both;
                if (!clip) {
                    r = area_;
                } else if (SDL_IntersectRect(&r, &area_, &both)) {
                    r = both;
                } else {
                    continue;  // outside the area drawn
                }
                clip = true;
            }
            if (clip) {
                // clip_ means something only while clipped_ is true; repeated rectangles are not
                // sent to SDL again.
                if (!clipped_ || !SDL_RectEquals(&r, &clip_)) {
                    SDL_RenderSetClipRect(renderer_, &r);
                    clip_ = r;
                    clipped_ = true;
                }
                if (blitter_) {
                    IntRect c{r.x, r.y, r.w, r.h};
                    blitter_->SetClip(&c);
                }
            } else if (clipped_) {
                SDL_RenderSetClipRect(renderer_, nullptr);
                clipped_ = false;
                if (blitter_) blitter_->SetClip(nullptr);
            }
            if (blitter_) {
                // Uploads only for what goes out as geometry.
                if (b.texture) Track(*b.texture);
                // No SDL texture is passed: DrawRect and Geometry upload from the batch's texture
                // themselves when the blitter turns a shape down.
                DrawAsRects(list, b, nullptr);
                continue;
            }
            SDL_Texture* texture = b.texture ? Upload(*b.texture) : nullptr;
            // A failed upload skips the batch; going on with a null texture would paint it as
            // plain coloured shapes.
            if (b.texture && !texture) continue;
            if (software_) {
                DrawAsRects(list, b, texture);
            } else {
                Geometry(list, texture, b.firstIndex, b.indexCount);
            }
        }
    }

    // With the blitter the frame stays in surface_, so a redraw limited by SetDrawArea leaves the
    // pixels around it as they were.
    bool KeepsPicture() const override { return blitter_ != nullptr; }

    void SetDrawArea(const Rect* area) override {
        hasArea_ = area != nullptr;
        // Fractions are cut off, which is exact for the whole pixels that DrawList::Damage
        // reports.
        if (area) area_ = {int(area->x), int(area->y), int(area->width), int(area->height)};
    }

    // The order matters: a clear that no Draw used up is done first, then SDL's queue is emptied
    // into the surface, and only then is the finished surface scaled into the window.
    void Present() override {
        if (pendingClear_) ClearNow();
        SDL_RenderPresent(renderer_);
        sdlPending_ = false;
        if (windowFrame_) PresentToWindow();
        if (blitter_) blitter_->EndFrame();
    }

    // Gives packed RGBA8888 words, rows without padding. A software window is rebuilt at window
    // size, an offscreen surface is converted directly, and an accelerated window is read back
    // from SDL.
    bool ReadPixels(std::vector<uint32_t>& rgba, int& width, int& height) override {
        if (windowFrame_) return ReadWindow(rgba, width, height);
        if (surface_) {
            Direct();
            width = surface_->w;
            height = surface_->h;
            rgba.resize(size_t(width) * height);
            return SDL_ConvertPixels(width, height, surface_->format->format, surface_->pixels,
                                     surface_->pitch, SDL_PIXELFORMAT_RGBA8888, rgba.data(),
                                     width * 4) == 0 ||
                   Fail("convert pixels");
        }
        // The whole output, letterbox included: lift the logical size while reading.
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        rgba.resize(size_t(width) * height);
        int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, rgba.data(),
                                      width * 4);
        // Put back before the result is looked at, so a failed read does not leave the renderer
        // without its logical size.
        SDL_RenderSetLogicalSize(renderer_, options_.logicalWidth, options_.logicalHeight);
        return rc == 0 || Fail("read pixels");
    }

    bool SavePng(const std::string& path) override {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        if (!ReadPixels(px, w, h)) return false;
        // The surface borrows the memory of `px`, which therefore has to outlive it.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4,
                                                            SDL_PIXELFORMAT_RGBA8888);
        bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
        if (!ok) Log::Error(Str("Renderer: cannot write '", path, "': ", SDL_GetError()));
        if (s) SDL_FreeSurface(s);
        return ok;
    }

    int logicalWidth() const override { return options_.logicalWidth; }
    int logicalHeight() const override { return options_.logicalHeight; }

    // Also reached from another renderer's Track or Upload when it takes the texture over. Forget
    // leaves uploads_ alone, so the entry is erased here.
    void ReleaseUpload(Texture& texture) override {
        if (blitter_) blitter_->Forget(texture);
        Forget(texture);
        uploads_.erase(&texture);
    }

private:
    void Geometry(const DrawList& list, SDL_Texture* texture, uint32_t first, uint32_t count,
                  Texture* source = nullptr, bool direct = true) {
        // DrawAsRects ends with this call even when rectangles used up the whole batch, so a zero
        // count is normal.
        if (count == 0) return;
        if (blitter_ && source && direct) {
            // Textured triangles of one colour (a turning disc or wheel) are drawn directly;
            // the rest go to SDL in runs, in order.
            uint32_t run = first, end = first + count;
            // `run` is the first triangle not yet dealt with. Those that BlitTriangle refuses
            // gather from there, and the call with `direct` false sends them to SDL without trying
            // them a second time.
            for (uint32_t t = first; t + 3 <= end; t += 3) {
                if (BlitTriangle(list, list.indices.data() + t, *source)) {
                    if (t > run) Geometry(list, nullptr, run, t - run, source, false);
                    run = t + 3;
                }
            }
            // Every triangle was drawn directly, so no SDL texture has to be made.
            if (run == end) return;
            first = run;
            count = end - run;
        }
        if (blitter_ && source) {
            // Uploading only here means that a texture drawn wholly by the blitter never costs an
            // SDL copy.
            texture = Upload(*source);
            if (!texture) return;
        }
        // Tells Direct that the queue has to be flushed before the blitter next touches the
        // surface.
        if (blitter_) sdlPending_ = true;
        if (texture) {
            // DrawRect leaves its tint on the texture; here the tint is already in the vertex
            // colours and would otherwise be applied twice.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        constexpr int kStride = sizeof(UIVertex);
        // The whole vertex array is passed each time because the indices count from its start. The
        // last argument is the size of one index in bytes.
        SDL_RenderGeometryRaw(renderer_, texture, &list.vertices[0].position.x, kStride,
                              colors_.data(), sizeof(SDL_Color), &list.vertices[0].uv.x, kStride,
                              int(list.vertices.size()), list.indices.data() + first, int(count),
                              4);
    }

    // Takes a triangle only when its three corners have the same colour and its uvs stay within 0
    // to 1, give or take a small tolerance. False means nothing was drawn and the caller must use
    // geometry.
    bool BlitTriangle(const DrawList& list, const uint32_t* at, Texture& texture) {
        uint32_t c0, c;
        // Copying the four bytes into an integer compares all channels at once.
        SDL_memcpy(&c0, &colors_[at[0]], 4);
        float xy[6], uv[6];
        for (int k = 0; k < 3; ++k) {
            SDL_memcpy(&c, &colors_[at[k]], 4);
            if (c != c0) return false;
            const UIVertex& v = list.vertices[at[k]];
            xy[2 * k] = v.position.x, xy[2 * k + 1] = v.position.y;
            uv[2 * k] = v.uv.x, uv[2 * k + 1] = v.uv.y;
            if (v.uv.x < -1e-4f || v.uv.y < -1e-4f || v.uv.x > 1.0001f || v.uv.y > 1.0001f)
                return false;  // repeats
        }
        // Left until the checks have passed, so a refused triangle does not force a flush.
        Direct();
        const SDL_Color& rgba = colors_[at[0]];
        return blitter_->Triangle(texture, xy, uv, rgba.r, rgba.g, rgba.b, rgba.a);
    }

    // SDL's software triangles cost several times a blit per pixel, so axis-aligned quads of
    // one colour (nearly all UI) go out as copies and fills; anything else stays geometry.
    void DrawAsRects(const DrawList& list, const DrawBatch& b, SDL_Texture* texture) {
        // `pending` marks the first index not yet drawn. For a quad, a lone triangle and a quad
        // (15 indices), the first quad moves it to 6; the try at 6 fails, the one at 9 succeeds,
        // and DrawRect first sends 6 to 8 as geometry.
        uint32_t i = b.firstIndex, end = b.firstIndex + b.indexCount, pending = i;
        while (i + 6 <= end) {
            if (!DrawRect(list, list.indices.data() + i, b, texture, pending, i)) {
                // Moves by one triangle and not two, so a quad that follows an odd triangle is
                // still found.
                i += 3;
                continue;
            }
            i += 6;
            pending = i;
        }
        Geometry(list, texture, pending, end - pending, b.texture);
    }

    // Draws the two triangles at `q` as one copy or fill when they tile an axis-aligned
    // rectangle of one colour whose uvs follow its axes; false leaves them to geometry.
    bool DrawRect(const DrawList& list, const uint32_t* q, const DrawBatch& b, SDL_Texture* texture,
                  uint32_t pending, uint32_t at) {
        const UIVertex* v[6];
        for (int k = 0; k < 6; ++k) v[k] = &list.vertices[q[k]];
        float x0 = v[0]->position.x, x1 = x0, y0 = v[0]->position.y, y1 = y0;
        for (const UIVertex* p : v) {
            x0 = std::min(x0, p->position.x), x1 = std::max(x1, p->position.x);
            y0 = std::min(y0, p->position.y), y1 = std::max(y1, p->position.y);
        }
        // Slivers are left to geometry; with edges this close together the corner test below could
        // not tell them apart.
        if (x1 - x0 < 1e-3f || y1 - y0 < 1e-3f) return false;
        auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
        // corner[cx][cy]: which vertex sits at each corner; both triangles must use the same
        // diagonal and each covers three different corners.
        const UIVertex* corner[2][2] = {};
        // Bit 1 is set where the first triangle has a corner, bit 2 where the second has one.
        int used[2][2] = {};
        uint32_t color;
        SDL_memcpy(&color, &colors_[q[0]], 4);
        for (int k = 0; k < 6; ++k) {
            const Vec2& p = v[k]->position;
            // `bottom` stands for the smaller y, which on this y-down screen is the upper edge.
            bool left = near(p.x, x0), bottom = near(p.y, y0);
            if ((!left && !near(p.x, x1)) || (!bottom && !near(p.y, y1))) return false;
            uint32_t c;
            SDL_memcpy(&c, &colors_[q[k]], 4);
            if (c != color) return false;
            int cx = left ? 0 : 1, cy = bottom ? 0 : 1;
            // The triangles may use separate vertices for a shared corner, provided the uvs agree;
            // otherwise there is a seam that one copy cannot show.
            if (corner[cx][cy] && corner[cx][cy] != v[k] && !(corner[cx][cy]->uv == v[k]->uv))
                return false;
            corner[cx][cy] = v[k];
            used[cx][cy] |= k < 3 ? 1 : 2;
        }
        // Each triangle misses exactly one corner, and not the same one.
        for (int t = 1; t <= 2; ++t) {
            int missing = 0;
            for (auto& col : used)
                for (int u : col) missing += (u & t) ? 0 : 1;
            if (missing != 1) return false;
        }
        // The shared diagonal is where both bits meet. Mesh::AddQuad's triangles 0,1,2 and 0,2,3
        // both use corners 0 and 2, so these hold 3 and the other two hold 1 and 2.
        if ((used[0][0] & used[1][1]) != 3 && (used[0][1] & used[1][0]) != 3) return false;
        for (auto& col : corner)
            for (const UIVertex* c : col)
                if (!c) return false;

        Vec2 uvMin, uvMax;
        int flip = 0;
        if (b.texture) {
            const Vec2 &a = corner[0][0]->uv, &bx = corner[1][0]->uv, &by = corner[0][1]->uv,
                       &c = corner[1][1]->uv;
            // u may change only along x and v only along y; a copy can mirror the picture but not
            // turn it.
            if (!near(a.x, by.x) || !near(bx.x, c.x) || !near(a.y, bx.y) || !near(by.y, c.y))
                return false;  // rotated or skewed in the texture
            uvMin = {std::min(a.x, c.x), std::min(a.y, c.y)};
            uvMax = {std::max(a.x, c.x), std::max(a.y, c.y)};
            if (uvMin.x < -1e-4f || uvMin.y < -1e-4f || uvMax.x > 1.0001f || uvMax.y > 1.0001f)
                return false;  // repeats
            // Texture coordinates that fall as the position grows mean a mirrored picture. The
            // source rectangle itself always runs from smaller to larger.
            flip = (a.x > c.x ? SDL_FLIP_HORIZONTAL : 0) | (a.y > c.y ? SDL_FLIP_VERTICAL : 0);
        }
        // Earlier triangles must land beneath this rectangle. They are sent only now, because up
        // to this point the answer could still be false.
        if (at > pending) Geometry(list, texture, pending, at - pending, b.texture);

        const SDL_Color& rgba = colors_[q[0]];
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        if (blitter_) {
            // Placed as SDL's software copies place a float rectangle: truncated.
            Direct();
            IntRect d{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
            if (!b.texture) {
                blitter_->Fill(d, rgba.r, rgba.g, rgba.b, rgba.a);
                return true;
            }
            float w = float(b.texture->width()), h = float(b.texture->height());
            IntRect src{int(std::lround(uvMin.x * w)), int(std::lround(uvMin.y * h)), 0, 0};
            // The width is the difference of two rounded edges: uvs 0.25 to 0.75 on 64 texels give
            // 16 to 48, so 32. Neighbouring pieces thus meet at the same texel.
            src.w = int(std::lround(uvMax.x * w)) - src.x;
            src.h = int(std::lround(uvMax.y * h)) - src.y;
            // The blitter may decline a copy; the rectangle then goes through SDL below.
            if (blitter_->Copy(*b.texture, src, d, flip & SDL_FLIP_HORIZONTAL,
                               flip & SDL_FLIP_VERTICAL, rgba.r, rgba.g, rgba.b, rgba.a))
                return true;
            texture = Upload(*b.texture);
            // Reported as handled, since geometry would only try the same upload again.
            if (!texture) return true;
            sdlPending_ = true;
        }
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, rgba.r, rgba.g, rgba.b, rgba.a);
            // An opaque fill needs no blending: software fills it several times faster.
            if (rgba.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(renderer_, &dst);
            // Put back at once, because untextured geometry relies on the blend mode that Finish
            // set.
            if (rgba.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            return true;
        }
        float w = float(b.texture->width()), h = float(b.texture->height());
        SDL_Rect src{int(std::lround(uvMin.x * w)), int(std::lround(uvMin.y * h)), 0, 0};
        src.w = int(std::lround(uvMax.x * w)) - src.x;
        src.h = int(std::lround(uvMax.y * h)) - src.y;
        if (src.w <= 0 || src.h <= 0) return true;  // a sliver of no texel: nothing shows
        // The tint stays on the texture after the copy, so each later use sets its own.
        SDL_SetTextureColorMod(texture, rgba.r, rgba.g, rgba.b);
        SDL_SetTextureAlphaMod(texture, rgba.a);
        if (flip)
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
        else
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return true;
    }

    // Always false, so that callers can write `ok || Fail(...)`. It reads SDL_GetError and should
    // follow the failed call directly.
    bool Fail(const char* what) {
        Log::Error(Str("Renderer: cannot ", what, ": ", SDL_GetError()));
        return false;
    }

    // backendOwner is cast back to TextureOwner*, so exactly that pointer must be stored: with two
    // base classes its address can differ from that of the whole object.
    TextureOwner* self() { return this; }

    // The last quad that covers the whole area drawn with opaque pixels: drawing may start
    // there. Leaves the start at the first batch when there is none.
    void ClearNow() {
        // Called only while the flag is set, which Begin does only when there is a blitter.
        pendingClear_ = false;
        blitter_->Clear(clear_.r, clear_.g, clear_.b, clear_.a);
    }

    // Searches from the last quad backwards, because the latest cover hides the most. `batch` and
    // `index` are written only on success, and Draw's zeros otherwise mean the beginning. It reads
    // colors_, so Draw must have filled them for this list.
    bool LastCover(const DrawList& list, size_t& batch, uint32_t& index) {
        SDL_Rect area = hasArea_ ? area_ : SDL_Rect{0, 0, surface_->w, surface_->h};
        auto covers = [&](float x0, float y0, float x1, float y1) {
            // Truncates just as DrawRect does for the blitter, so a rectangle counts as covering
            // only if its drawn pixels do.
            int x = int(x0), y = int(y0), w = int(x1 - x0), h = int(y1 - y0);
            return x <= area.x && y <= area.y && x + w >= area.x + area.w &&
                   y + h >= area.y + area.h;
        };
        for (size_t bi = list.batches.size(); bi-- > 0;) {
            const DrawBatch& b = list.batches[bi];
            // Quads are looked for in steps of six from the batch's end; a batch of another length
            // might be out of step and is passed over.
            if (b.indexCount % 6 != 0) continue;
            if (b.clipped &&
                !covers(b.clip.x, b.clip.y, b.clip.x + b.clip.width, b.clip.y + b.clip.height))
                continue;
            if (b.texture && !blitter_->Opaque(*b.texture)) continue;
            for (uint32_t q = b.firstIndex + b.indexCount; q >= b.firstIndex + 6;) {
                q -= 6;
                const uint32_t* at = list.indices.data() + q;
                float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
                bool plain = true;
                for (int k = 0; k < 6 && plain; ++k) {
                    const UIVertex& v = list.vertices[at[k]];
                    // One solid colour at full alpha and uvs that do not repeat, in line with what
                    // DrawRect accepts.
                    plain = colors_[at[k]].a == 255 &&
                            SDL_memcmp(&colors_[at[k]], &colors_[at[0]], 4) == 0 &&
                            v.uv.x >= -1e-4f && v.uv.y >= -1e-4f && v.uv.x <= 1.0001f &&
                            v.uv.y <= 1.0001f;
                    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
                    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
                }
                if (!plain || !covers(x0, y0, x1, y1)) continue;
                // Every corner of the bounds taken: an axis-aligned rectangle, not a rotated
                // or skewed quad that happens to span it.
                int corners = 0;
                for (int k = 0; k < 6; ++k) {
                    const Vec2& p = list.vertices[at[k]].position;
                    bool left = std::fabs(p.x - x0) < 1e-3f, right = std::fabs(p.x - x1) < 1e-3f;
                    bool top = std::fabs(p.y - y0) < 1e-3f, bottom = std::fabs(p.y - y1) < 1e-3f;
                    if (!(left || right) || !(top || bottom)) {
                        corners = -1;
                        break;
                    }
                    // Bits 0 to 3 stand for top left, top right, bottom left and bottom right, so
                    // 1 + 2 + 4 + 8 = 15 means all four were seen.
                    corners |= 1 << ((left ? 0 : 1) + (top ? 0 : 2));
                }
                if (corners != 15) continue;
                batch = bi;
                index = q;
                return true;
            }
        }
        return false;
    }

    // The letterbox of the logical frame in the window (window units).
    SDL_Rect Viewport(int ww, int wh) const {
        // The smaller ratio fits both ways. A 720x1280 frame in a 1000x720 window gets 0.5625, so
        // 405x720 placed at x = 297.
        float scale =
            std::min(float(ww) / options_.logicalWidth, float(wh) / options_.logicalHeight);
        // At least one pixel, since MapPointer divides by these sizes.
        int w = std::max(1, int(std::lround(options_.logicalWidth * scale)));
        int h = std::max(1, int(std::lround(options_.logicalHeight * scale)));
        return {(ww - w) / 2, (wh - h) / 2, w, h};
    }

    void PresentToWindow() {
        SDL_Surface* win = SDL_GetWindowSurface(window_);  // remade after a resize
        if (!win) return;
        // A window surface of a new size does not hold the earlier picture, so a partial update
        // would leave the rest unpainted.
        bool whole = !hasArea_ || win->w != shownW_ || win->h != shownH_;
        if (win->w != shownW_ || win->h != shownH_) {
            // The bars are painted only when the size changes, because presenting otherwise writes
            // nothing outside the letterbox.
            SDL_FillRect(win, nullptr, SDL_MapRGB(win->format, 0, 0, 0));
            shownW_ = win->w;
            shownH_ = win->h;
        }
        SDL_Rect view = Viewport(win->w, win->h);
        const bool same = win->format->format == surface_->format->format;
        SDL_Rect from, to;
        if (!whole && same && AlignedPart(view, from, to)) {
            // Only the changed part is scaled and shown.
            SDL_SoftStretchLinear(surface_, &from, win, &to);
            SDL_UpdateWindowSurfaceRects(window_, &to, 1);
            return;
        }
        // The linear stretch needs both surfaces in the same format; SDL_BlitScaled converts as it
        // scales.
        if (same)
            SDL_SoftStretchLinear(surface_, nullptr, win, &view);
        else
            SDL_BlitScaled(surface_, nullptr, win, &view);
        SDL_UpdateWindowSurface(window_);
    }

    // The changed area widened to whole blocks in which the frame and the window line up
    // (16 logical pixels to 9 window pixels at 720 to 405), so scaling the part gives the
    // pixels scaling the whole frame gives. False when the blocks would be too coarse.
    bool AlignedPart(const SDL_Rect& view, SDL_Rect& from, SDL_Rect& to) const {
        auto block = [](int logical, int shown, int& lb, int& sb) {
            // For 720 shown at 405 the divisor is 45, which gives blocks of 16 logical and 9
            // window pixels.
            int g = std::gcd(logical, shown);
            lb = logical / g;
            sb = shown / g;
            return lb <= 64;
        };
        int lbx, sbx, lby, sby;
        const int lw = surface_->w, lh = surface_->h;
        // With sizes that share no useful divisor a block could span the whole frame, so nothing
        // would be saved.
        if (!block(lw, view.w, lbx, sbx) || !block(lh, view.h, lby, sby)) return false;
        // One filter tap beyond the change on each side.
        int x0 = std::max(0, area_.x - 2), y0 = std::max(0, area_.y - 2);
        int x1 = std::min(lw, area_.x + area_.w + 2), y1 = std::min(lh, area_.y + area_.h + 2);
        // Start rounded down and end rounded up to whole blocks. With blocks of 16, a change from
        // 100 to 150 widens to 98 to 152 and then to 96 to 160.
        x0 = x0 / lbx * lbx, y0 = y0 / lby * lby;
        x1 = std::min(lw, (x1 + lbx - 1) / lbx * lbx),
        y1 = std::min(lh, (y1 + lby - 1) / lby * lby);
        // An empty change gives false, and the caller then presents the whole frame.
        if (x1 <= x0 || y1 <= y0) return false;
        from = {x0, y0, x1 - x0, y1 - y0};
        // Exact, since `from` lies on block edges: 96 to 160 starts 6 blocks in and spans 4, so at
        // 9 window pixels a block it is 54 pixels in and 36 wide.
        to = {view.x + x0 / lbx * sbx, view.y + y0 / lby * sby, (x1 - x0) / lbx * sbx,
              (y1 - y0) / lby * sby};
        return to.w > 0 && to.h > 0;
    }

    // The whole window as presenting would show it, letterbox included.
    bool ReadWindow(std::vector<uint32_t>& rgba, int& width, int& height) {
        // Finishes both kinds of outstanding drawing, the blitter's clear and SDL's queue, so that
        // surface_ holds the full frame before it is scaled.
        Direct();
        SDL_RenderFlush(renderer_);
        SDL_GetWindowSizeInPixels(window_, &width, &height);
        // Scaled into a surface of its own, so reading leaves the window and the record of its
        // last presented size untouched.
        SDL_Surface* out =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface_->format->format);
        if (!out) return Fail("read pixels");
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
        SDL_Rect view = Viewport(width, height);
        SDL_SoftStretchLinear(surface_, nullptr, out, &view);
        rgba.resize(size_t(width) * height);
        bool ok = SDL_ConvertPixels(width, height, out->format->format, out->pixels, out->pitch,
                                    SDL_PIXELFORMAT_RGBA8888, rgba.data(), width * 4) == 0;
        SDL_FreeSurface(out);
        return ok || Fail("convert pixels");
    }

    // Rewrites the event in place as SDL adds it to the queue, so Platform::Poll later reads
    // logical coordinates. SDL ignores what a watch returns.
    static int MapPointer(void* data, SDL_Event* e) {
        auto* self = static_cast<SdlRenderer*>(data);
        // Only the window's own events (not those pushed by code) are in window units.
        const Uint32 id = SDL_GetWindowID(self->window_);
        switch (e->type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e->button.windowID != id) return 1;
                break;
            case SDL_MOUSEMOTION:
                if (e->motion.windowID != id) return 1;
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                if (e->tfinger.windowID != id) return 1;
                break;
            default:
                return 1;
        }
        int ww = 0, wh = 0;
        SDL_GetWindowSize(self->window_, &ww, &wh);
        // A window without size has no letterbox to map into, and the event passes unchanged.
        if (ww <= 0 || wh <= 0) return 1;
        SDL_Rect view = self->Viewport(ww, wh);
        const float lw = float(self->options_.logicalWidth),
                    lh = float(self->options_.logicalHeight);
        // Floor keeps points left of the picture negative. With a 405-wide view at x = 297, a
        // pointer at 499 maps to 359 and one at 296 to -2.
        auto toX = [&](int x) { return int(std::floor((x - view.x) * lw / view.w)); };
        auto toY = [&](int y) { return int(std::floor((y - view.y) * lh / view.h)); };
        switch (e->type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                e->button.x = toX(e->button.x);
                e->button.y = toY(e->button.y);
                break;
            case SDL_MOUSEMOTION:
                e->motion.x = toX(e->motion.x);
                e->motion.y = toY(e->motion.y);
                // Movement is a distance, so it is scaled but not shifted by the letterbox's
                // offset.
                e->motion.xrel = int(std::lround(e->motion.xrel * lw / view.w));
                e->motion.yrel = int(std::lround(e->motion.yrel * lh / view.h));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                // Normalised to the window; made normalised to the letterboxed frame.
                e->tfinger.x = (e->tfinger.x * ww - view.x) / view.w;
                // Values below 0 or above 1 are fingers on the bars; they are not clamped.
                e->tfinger.y = (e->tfinger.y * wh - view.y) / view.h;
                e->tfinger.dx = e->tfinger.dx * ww / view.w;
                e->tfinger.dy = e->tfinger.dy * wh / view.h;
                break;
            default:
                break;
        }
        return 1;
    }

    // SDL's queued drawing done before the blitter writes pixels itself.
    void Direct() {
        // The flush comes before the clear, so older queued drawing cannot land on top of the
        // cleared surface.
        if (sdlPending_) SDL_RenderFlush(renderer_);
        sdlPending_ = false;
        if (pendingClear_) ClearNow();
    }

    // Known to this renderer (so its cached images go with it), uploaded or not.
    void Track(Texture& t) {
        // Claims the texture without making an SDL copy. The handle stays null, so Upload still
        // creates one if it is ever needed.
        if (t.backendOwner == self()) return;
        // The former owner destroys its own SDL texture, which belongs to that owner's renderer.
        if (t.backendOwner) static_cast<TextureOwner*>(t.backendOwner)->ReleaseUpload(t);
        t.backendOwner = self();
        t.backendVersion = 0;
        uploads_.insert(&t);
    }

    // Resets the texture's backend fields but not uploads_, which the callers look after.
    // renderer_ must still exist when a handle is destroyed.
    void Forget(Texture& t) {
        if (t.backendHandle) SDL_DestroyTexture(static_cast<SDL_Texture*>(t.backendHandle));
        t.backendHandle = nullptr;
        t.backendOwner = nullptr;
        t.backendVersion = 0;
    }

    SDL_Texture* Upload(Texture& t) {
        // The version tells whether the pixels have changed since they were last sent; a match
        // costs nothing more.
        if (t.backendOwner == self() && t.backendHandle && t.backendVersion == t.version())
            return static_cast<SDL_Texture*>(t.backendHandle);
        if (t.backendOwner && t.backendOwner != self())
            static_cast<TextureOwner*>(t.backendOwner)->ReleaseUpload(t);
        // Still set when only the contents changed, and the same SDL texture is then refilled.
        // After another SdlRenderer has released it, it is null and a new one is made.
        auto* tex = static_cast<SDL_Texture*>(t.backendHandle);
        if (!tex) {
            tex = SDL_CreateTexture(renderer_, uploadFormat_, SDL_TEXTUREACCESS_STATIC, t.width(),
                                    t.height());
            if (!tex) {
                Fail("create texture");
                return nullptr;
            }
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
            t.backendHandle = tex;
            t.backendOwner = self();
            t.backendVersion = 0;
            // Registered so that the destructor can clear the handle in a texture that outlives
            // this renderer.
            uploads_.insert(&t);
        }
        const void* pixels = t.pixels().data();
        if (uploadFormat_ != SDL_PIXELFORMAT_RGBA8888) {
            // A member buffer, so later conversions can reuse its capacity.
            staging_.resize(t.pixels().size());
            SDL_ConvertPixels(t.width(), t.height(), SDL_PIXELFORMAT_RGBA8888, pixels,
                              t.width() * 4, uploadFormat_, staging_.data(), t.width() * 4);
            pixels = staging_.data();
        }
        SDL_UpdateTexture(tex, nullptr, pixels, t.width() * 4);
        t.backendVersion = t.version();
        return tex;
    }

    Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool videoInit_ = false;
    bool software_ = false;
    Uint32 uploadFormat_ = SDL_PIXELFORMAT_RGBA8888;
    // Bare pointers to textures whose backend fields name this renderer; the destructor follows
    // each one, so an entry must be erased through ReleaseUpload before its texture dies.
    std::unordered_set<Texture*> uploads_;
    std::vector<SDL_Color> colors_;
    std::vector<uint32_t> staging_;
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::unique_ptr<SoftwareBlitter> blitter_;  // software fast path, when the target allows
    bool sdlPending_ = false;                   // SDL drawing queued but not yet done
    bool hasArea_ = false;                      // drawing limited to area_
    bool windowFrame_ = false;                  // software frame scaled into the window
    bool pendingClear_ = false;                 // Begin's clear not done yet
    SDL_Color clear_{};
    // Starts at 0 by 0, so the first present counts as a resize and paints the whole window.
    int shownW_ = 0, shownH_ = 0;  // window surface size last presented to
    SDL_Rect area_{};
};

}  // namespace

// Null when any step of Init fails; the half-built object is destroyed on return and frees what it
// had made.
std::unique_ptr<Renderer> Renderer::Create(const Options& options) {
    auto r = std::make_unique<SdlRenderer>(options);
    if (!r->Init()) return nullptr;
    return r;
}

}  // namespace engine
