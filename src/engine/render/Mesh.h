#pragma once
// UI geometry: coloured, textured triangles in a graphic's local space.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UIVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

class Mesh {
public:
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UIVertex (&corners)[4]);
    void AddQuad(Rect rect, Rect uv, Color color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
};

}  // namespace engine
