#pragma once
// Draws a DrawList: into a window, or into an offscreen surface with the software renderer
// (headless runs and screenshots). The logical size is the layout's reference resolution; a
// window is letterboxed to it. A window uses SDL's accelerated renderer on a GPU; where OpenGL
// would only be a software rasteriser it is drawn in software at the logical size and scaled
// into the window. Software drawing blits images cached at their on-screen size
// (SoftwareBlitter) and keeps its picture, so a frame may be redrawn only where it changed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawList;

class Renderer {
public:
    struct Options {
        int logicalWidth = 720, logicalHeight = 1280;
        bool window = false;  // false: offscreen software surface
        int windowWidth = 405, windowHeight = 720;
        std::string title = "songquiz";
        bool vsync = true;
        // Every copy through SDL's own scaled, blended copies: the plain path the software
        // fast path (images cached at their on-screen size, blitted 1:1) is checked against.
        // Also on when SONGQUIZ_RENDER_REFERENCE is set.
        bool reference = false;
    };
    static std::unique_ptr<Renderer> Create(const Options& options);
    virtual ~Renderer() = default;

    virtual void Begin(Color clear) = 0;
    // Whether the last frame's pixels stay for the next one (the software fast path): a frame
    // may then be drawn only where it changed.
    virtual bool KeepsPicture() const { return false; }
    // Limits the following Begin and Draw calls to `area` (screen pixels, y down); null lifts
    // the limit.
    virtual void SetDrawArea(const Rect* area) { (void)area; }
    virtual void Draw(const DrawList& list) = 0;
    virtual void Present() = 0;
    // The last frame drawn, as PNG; false and a log line when it cannot be written.
    virtual bool SavePng(const std::string& path) = 0;
    // The last frame drawn as 0xRRGGBBAA, top row first, at the output's pixel size.
    virtual bool ReadPixels(std::vector<uint32_t>& rgba, int& width, int& height) = 0;
    virtual int logicalWidth() const = 0;
    virtual int logicalHeight() const = 0;
};

}  // namespace engine
