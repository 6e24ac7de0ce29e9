#pragma once
// Small helpers shared by the render tests: an offscreen frame and its pixels.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine::test {

struct Frame {
    std::vector<uint32_t> px;
    int width = 0, height = 0;
    // Top-left origin, as images are stored.
    uint32_t At(int x, int y) const { return px[size_t(y) * width + x]; }
};

inline Frame Read(Renderer& r) {
    Frame f;
    r.ReadPixels(f.px, f.width, f.height);
    return f;
}

inline std::unique_ptr<Renderer> Offscreen() {
    return Renderer::Create({});
}

// A quad in canvas space (y up) drawn untransformed into a 1280-high screen.
inline void AddRect(DrawList& list, Rect canvas, Color color, Texture* texture = nullptr,
                    const Rect* clip = nullptr) {
    Mesh m;
    m.AddQuad(canvas, {0, 0, 1, 1}, color);
    list.Add(m, Matrix2D{}, 1280, texture, clip);
}

}  // namespace engine::test
