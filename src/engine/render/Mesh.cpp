/*
 * Appends quads to a mesh as four vertices and two triangles sharing the diagonal from first to
 * third corner.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::AddQuad(const UIVertex (&corners)[4]) {
    // Taken before the corners are pushed, so the new indices skip vertices already there.
    auto base = uint32_t(vertices.size());
    for (const UIVertex& v : corners) vertices.push_back(v);
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

void Mesh::AddQuad(Rect rect, Rect uv, Color color) {
    Vec2 lo = rect.Min(), hi = rect.Max(), uvLo = uv.Min(), uvHi = uv.Max();
    AddQuad({{{lo.x, lo.y}, color, {uvLo.x, uvLo.y}},
             {{lo.x, hi.y}, color, {uvLo.x, uvHi.y}},
             {{hi.x, hi.y}, color, {uvHi.x, uvHi.y}},
             {{hi.x, lo.y}, color, {uvHi.x, uvLo.y}}});
}

}  // namespace engine
