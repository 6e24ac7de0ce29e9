#pragma once
// One frame's geometry in screen space (reference units, y down, origin top-left), batched by
// texture and clip rectangle, ready for the renderer.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Matrix2D.h"
#include "engine/render/Mesh.h"

namespace engine {

class Texture;

struct DrawBatch {
    Texture* texture = nullptr;
    bool clipped = false;
    Rect clip;  // screen space, y down
    uint32_t firstIndex = 0, indexCount = 0;
};

class DrawList {
public:
    std::vector<UIVertex> vertices;  // screen space, y down; uv with v down (top row is 0)
    std::vector<uint32_t> indices;
    std::vector<DrawBatch> batches;
    std::vector<uint64_t> textureVersions;  // per batch, filled by CopyFrom

    // This list, recorded by CopyFrom, still shows what `other` would: same geometry, batches
    // and texture contents.
    bool SameAs(const DrawList& other) const;
    // Copies `other` and the versions of its textures, reusing this list's capacity.
    void CopyFrom(const DrawList& other);
    // The screen area (whole pixels, y down) where this list, recorded by CopyFrom, and `next`
    // draw differently: the triangles that differ, old and new places, clipped by their masks.
    // Common runs at the start and end are matched even when triangles were added or removed
    // in between. False when nothing differs.
    bool Damage(const DrawList& next, Rect& area) const;

    // Keeps capacity, so a steady screen allocates nothing per frame.
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
    // Appends `mesh` transformed by `toCanvas` (local -> canvas space, y up), then flipped into
    // screen space of `screenHeight`. Colours are multiplied by `tint`. Merges with the last
    // batch when texture and clip match. Untextured geometry (null or Texture::White()) is
    // kept with a null texture; an empty clip rectangle draws nothing.
    void Add(const Mesh& mesh, const Matrix2D& toCanvas, float screenHeight, Texture* texture,
             const Rect* clipScreen, Color tint = Color::White());

private:
    mutable std::vector<size_t> triangleOffsets_;  // Damage's scratch: first triangle per batch
};

}  // namespace engine
