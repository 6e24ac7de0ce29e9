/*
 * Builds effect geometry by enlarging the graphic's mesh in place: tinted, shifted copies first,
 * the unshifted original last. LateUpdate compares the public fields with the values Invalidate
 * recorded, so a field written directly still marks the graphic's vertices dirty.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/GameObject.h"

namespace engine {

void Shadow::Invalidate() {
    builtColor_ = effectColor;
    builtDistance_ = effectDistance;
    builtUseAlpha_ = useGraphicAlpha;
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

void Shadow::LateUpdate() {
    if (!(builtColor_ == effectColor) || !(builtDistance_ == effectDistance) ||
        builtUseAlpha_ != useGraphicAlpha)
        Invalidate();
}

void Shadow::AddCopies(Mesh& mesh, const Vec2* offsets, int count) const {
    auto& v = mesh.vertices;
    auto& idx = mesh.indices;
    size_t n = v.size(), m = idx.size(), k = size_t(count);
    if (n == 0 || count <= 0) return;
    v.resize(n * (k + 1));
    idx.resize(m * (k + 1));
    // The face moves to the end so it draws over its copies.
    for (size_t i = n; i-- > 0;) v[k * n + i] = v[i];
    // Indices must follow their vertices: with 4 vertices, 6 indices and k = 4, the face's
    // vertices start at 16 and its indices at 24.
    for (size_t i = m; i-- > 0;) idx[k * m + i] = idx[i] + uint32_t(k * n);
    for (size_t c = 0; c < k; ++c) {
        for (size_t i = 0; i < n; ++i) {
            UIVertex q = v[k * n + i];
            q.position += offsets[c];
            float a = useGraphicAlpha ? effectColor.a * q.color.a : effectColor.a;
            q.color = effectColor.WithAlpha(a);
            v[c * n + i] = q;
        }
        // The face's indices already carry k * n, so copy c takes off the difference: for c = 1
        // above, 16 - 12 = 4.
        for (size_t j = 0; j < m; ++j) idx[c * m + j] = idx[k * m + j] - uint32_t((k - c) * n);
    }
}

void Shadow::ModifyMesh(Mesh& mesh) {
    AddCopies(mesh, &effectDistance, 1);
}

void Shadow::Reflect(FieldVisitor& v) {
    v.Field("effectColor", effectColor);
    v.Field("effectDistance", effectDistance);
    v.Field("useGraphicAlpha", useGraphicAlpha);
}

void Outline::ModifyMesh(Mesh& mesh) {
    Vec2 d = effectDistance;
    const Vec2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    AddCopies(mesh, offsets, 4);
}

}  // namespace engine
