/*
 * Gathers meshes into shared vertex and index arrays, split into batches by texture and clip, and
 * works out what changed between two such lists. The list CopyFrom fills is the remembered one:
 * besides the geometry it records each texture's version at that moment. SameAs and Damage are
 * called on that list with the newer one as argument, and read the newer list's texture versions
 * live. SameAs answers whether anything differs, Damage which rectangle does.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

void DrawList::Add(const Mesh& mesh, const Matrix2D& toCanvas, float screenHeight, Texture* texture,
                   const Rect* clipScreen, Color tint) {
    if (mesh.indices.empty()) return;
    // An empty clip would hide the whole mesh.
    if (clipScreen && (clipScreen->width <= 0 || clipScreen->height <= 0)) return;
    // Untextured and white-textured geometry look the same, so they share batches.
    if (texture == Texture::White()) texture = nullptr;

    // Mesh indices count from the mesh's own first vertex. With 4 vertices already in the list,
    // its index 2 becomes 6.
    auto base = uint32_t(vertices.size());
    bool tinted = !(tint == Color::White());
    for (const UIVertex& v : mesh.vertices) {
        Vec2 p = toCanvas.Apply(v.position);
        Color c = v.color;
        if (tinted) c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        // Both vertical axes are flipped: at a screen height of 600, y 100 becomes 500, and a v of
        // 0.25 becomes 0.75.
        vertices.push_back({{p.x, screenHeight - p.y}, c, {v.uv.x, 1.f - v.uv.y}});
    }
    auto first = uint32_t(indices.size());
    for (uint32_t i : mesh.indices) indices.push_back(base + i);
    auto count = uint32_t(mesh.indices.size());

    bool clipped = clipScreen != nullptr;
    // Only the last batch may grow. Joining an earlier one would draw this mesh before geometry
    // added in between and change what covers what.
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

// Needs the versions CopyFrom recorded. A list with batches but no recorded versions never counts
// as the same. Cheap counts and batches are compared before the vertices.
bool DrawList::SameAs(const DrawList& other) const {
    if (vertices.size() != other.vertices.size() || indices.size() != other.indices.size() ||
        batches.size() != other.batches.size() || textureVersions.size() != batches.size())
        return false;
    for (size_t i = 0; i < batches.size(); ++i) {
        const DrawBatch &a = batches[i], &b = other.batches[i];
        if (a.texture != b.texture || a.clipped != b.clipped || a.firstIndex != b.firstIndex ||
            a.indexCount != b.indexCount || (a.clipped && !(a.clip == b.clip)))
            return false;
        // The same texture object may have new contents since the copy, which the pointer alone
        // does not show.
        if (a.texture && a.texture->version() != textureVersions[i]) return false;
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        const UIVertex &a = vertices[i], &b = other.vertices[i];
        if (!(a.position == b.position) || !(a.color == b.color) || !(a.uv == b.uv)) return false;
    }
    return indices == other.indices;
}

void DrawList::CopyFrom(const DrawList& other) {
    // assign reuses the capacity already there, so copying lists of similar size each frame need
    // not allocate.
    vertices.assign(other.vertices.begin(), other.vertices.end());
    indices.assign(other.indices.begin(), other.indices.end());
    batches.assign(other.batches.begin(), other.batches.end());
    textureVersions.resize(batches.size());
    for (size_t i = 0; i < batches.size(); ++i)
        textureVersions[i] = batches[i].texture ? batches[i].texture->version() : 0;
}

}  // namespace engine

namespace engine {
namespace {

// Triangle k of a list: its batch and first index, found through the batches' first
// triangle numbers (kept in `offsets`, whose capacity outlives the call).
class Triangles {
public:
    // Batches of 6, 3 and 12 indices give offsets 0, 2, 3 and 7; the last is the triangle count. A
    // null `versions` means the textures' current versions are used.
    Triangles(const DrawList& list, const std::vector<uint64_t>* versions,
              std::vector<size_t>& offsets)
        : list_(list), versions_(versions), offsets_(offsets) {
        offsets_.clear();
        size_t n = 0;
        for (const DrawBatch& b : list_.batches) {
            offsets_.push_back(n);
            n += b.indexCount / 3;
        }
        offsets_.push_back(n);
    }
    size_t size() const { return offsets_.back(); }
    // Batch and first index of triangle k.
    void Locate(size_t k, size_t& batch, uint32_t& first) const {
        // Finds the last batch starting at or before k, which must be below size(). With offsets
        // 0, 2, 3, 7, triangle 2 lies before offset 3 and so is the first of batch 1. Batches
        // without triangles share their offset with the next and are passed over.
        batch =
            size_t(std::upper_bound(offsets_.begin(), offsets_.end(), k) - offsets_.begin()) - 1;
        first = list_.batches[batch].firstIndex + uint32_t(k - offsets_[batch]) * 3;
    }
    const DrawList& list() const { return list_; }
    uint64_t Version(size_t batch) const {
        const DrawBatch& b = list_.batches[batch];
        if (!b.texture) return 0;
        return versions_ ? (*versions_)[batch] : b.texture->version();
    }

private:
    const DrawList& list_;
    const std::vector<uint64_t>* versions_;
    std::vector<size_t>& offsets_;
};

// Vertices are compared by value through the indices, so a triangle still matches after earlier
// insertions have shifted its place in the arrays.
bool SameTriangle(const Triangles& a, size_t ka, const Triangles& b, size_t kb) {
    size_t ba, bb;
    uint32_t ia, ib;
    a.Locate(ka, ba, ia);
    b.Locate(kb, bb, ib);
    const DrawBatch &x = a.list().batches[ba], &y = b.list().batches[bb];
    if (x.texture != y.texture || x.clipped != y.clipped || (x.clipped && !(x.clip == y.clip)) ||
        a.Version(ba) != b.Version(bb))
        return false;
    for (int v = 0; v < 3; ++v) {
        const UIVertex& p = a.list().vertices[a.list().indices[ia + v]];
        const UIVertex& q = b.list().vertices[b.list().indices[ib + v]];
        if (!(p.position == q.position) || !(p.color == q.color) || !(p.uv == q.uv)) return false;
    }
    return true;
}

struct Bounds {
    // Starts inside out so the first triangle sets all four edges. If none is added, x1 stays
    // below x0, which Damage takes as no change.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(const Triangles& t, size_t k) {
        size_t batch;
        uint32_t first;
        t.Locate(k, batch, first);
        const DrawList& l = t.list();
        float a0 = 1e30f, b0 = 1e30f, a1 = -1e30f, b1 = -1e30f;
        for (int v = 0; v < 3; ++v) {
            const Vec2& p = l.vertices[l.indices[first + v]].position;
            a0 = std::min(a0, p.x), a1 = std::max(a1, p.x);
            b0 = std::min(b0, p.y), b1 = std::max(b1, p.y);
        }
        const DrawBatch& b = l.batches[batch];
        // Only the part inside the clip can show, so a large triangle behind a small mask adds no
        // more than the mask's area.
        if (b.clipped) {
            a0 = std::max(a0, b.clip.x), a1 = std::min(a1, b.clip.x + b.clip.width);
            b0 = std::max(b0, b.clip.y), b1 = std::min(b1, b.clip.y + b.clip.height);
            if (a1 <= a0 || b1 <= b0) return;  // hidden by its mask
        }
        x0 = std::min(x0, a0), x1 = std::max(x1, a1);
        y0 = std::min(y0, b0), y1 = std::max(y1, b1);
    }
};

}  // namespace

// Returns false with `area` untouched if no matching versions were recorded, and false with an
// empty `area` if no visible area changed.
bool DrawList::Damage(const DrawList& next, Rect& area) const {
    if (textureVersions.size() != batches.size()) return false;
    Triangles before(*this, &textureVersions, triangleOffsets_),
        after(next, nullptr, next.triangleOffsets_);
    const size_t n = before.size(), m = after.size();
    // Skips the triangles both lists share at the start, then those shared at the end. Going from
    // A B C to A X B C gives head 1 and tail 2, leaving X alone as the change.
    size_t head = 0;
    while (head < n && head < m && SameTriangle(before, head, after, head)) ++head;
    size_t tail = 0;
    // The limits stop the tail from counting triangles the head has already taken.
    while (tail < n - head && tail < m - head &&
           SameTriangle(before, n - 1 - tail, after, m - 1 - tail))
        ++tail;
    Bounds bounds;
    // With equally many triangles left they are compared in pairs, so unchanged ones between two
    // changes add nothing. A changed pair adds both places: the old one must be cleared and the
    // new one drawn. With unequal counts the pairing is lost, and all that remains on both sides
    // is added.
    if (n - head - tail == m - head - tail) {
        for (size_t k = head; k < n - tail; ++k)
            if (!SameTriangle(before, k, after, k)) {
                bounds.Add(before, k);
                bounds.Add(after, k);
            }
    } else {
        for (size_t k = head; k < n - tail; ++k) bounds.Add(before, k);
        for (size_t k = head; k < m - tail; ++k) bounds.Add(after, k);
    }
    if (bounds.x1 <= bounds.x0 || bounds.y1 <= bounds.y0) {
        area = {};
        return false;
    }
    // Whole pixels, a pixel wider: copies are placed on truncated edges.
    float x0 = std::floor(bounds.x0) - 1, y0 = std::floor(bounds.y0) - 1;
    // Edges at 10.2 and 20.5 become 9 and 22, a width of 13.
    float x1 = std::ceil(bounds.x1) + 1, y1 = std::ceil(bounds.y1) + 1;
    area = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace engine
