#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

namespace engine {

void DrawList::Add(const Mesh& mesh, const Matrix2D& toCanvas, float screenHeight, Texture* texture,
                   const Rect* clipScreen, Color tint) {
    if (mesh.indices.empty()) return;
    if (clipScreen && (clipScreen->width <= 0 || clipScreen->height <= 0)) return;
    // Untextured and white-textured geometry look the same, so they share batches.
    if (texture == Texture::White()) texture = nullptr;

    auto base = uint32_t(vertices.size());
    bool tinted = !(tint == Color::White());
    for (const UIVertex& v : mesh.vertices) {
        Vec2 p = toCanvas.Apply(v.position);
        Color c = v.color;
        if (tinted) c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        vertices.push_back({{p.x, screenHeight - p.y}, c, {v.uv.x, 1.f - v.uv.y}});
    }
    auto first = uint32_t(indices.size());
    for (uint32_t i : mesh.indices) indices.push_back(base + i);
    auto count = uint32_t(mesh.indices.size());

    bool clipped = clipScreen != nullptr;
    if (!batches.empty()) {
        DrawBatch& last = batches.back();
        if (last.texture == texture && last.clipped == clipped &&
            (!clipped || last.clip == *clipScreen) && last.firstIndex + last.indexCount == first) {
            last.indexCount += count;
            return;
        }
    }
    batches.push_back({texture, clipped, clipped ? *clipScreen : Rect{}, first, count});
}

}  // namespace engine

namespace engine {

bool DrawList::SameAs(const DrawList& other) const {
    if (vertices.size() != other.vertices.size() || indices.size() != other.indices.size() ||
        batches.size() != other.batches.size() || textureVersions.size() != batches.size())
        return false;
    for (size_t i = 0; i < batches.size(); ++i) {
        const DrawBatch &a = batches[i], &b = other.batches[i];
        if (a.texture != b.texture || a.clipped != b.clipped || a.firstIndex != b.firstIndex ||
            a.indexCount != b.indexCount || (a.clipped && !(a.clip == b.clip)))
            return false;
        if (a.texture && a.texture->version() != textureVersions[i]) return false;
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        const UIVertex &a = vertices[i], &b = other.vertices[i];
        if (!(a.position == b.position) || !(a.color == b.color) || !(a.uv == b.uv)) return false;
    }
    return indices == other.indices;
}

void DrawList::CopyFrom(const DrawList& other) {
    vertices.assign(other.vertices.begin(), other.vertices.end());
    indices.assign(other.indices.begin(), other.indices.end());
    batches.assign(other.batches.begin(), other.batches.end());
    textureVersions.resize(batches.size());
    for (size_t i = 0; i < batches.size(); ++i)
        textureVersions[i] = batches[i].texture ? batches[i].texture->version() : 0;
}

}  // namespace engine
