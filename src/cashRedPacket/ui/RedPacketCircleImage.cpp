/*
 * Replaces an image's mesh with a fan of triangles around a center vertex, textured from the
 * active sprite. ModifyMesh rebuilds everything from the current fields, while enabling and
 * disabling mark the image dirty so that it is rebuilt.
 */
#include "cashRedPacket/ui/RedPacketCircleImage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace vumo::cashRedPacket {

void RedPacketCircleImage::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("fillPercent", fillPercent);
    v.Field("segements", segements);
    v.Field("IsTopRect", IsTopRect);
}

void RedPacketCircleImage::Awake() {
    image = gameObject().GetComponent<engine::Image>();
}

void RedPacketCircleImage::OnEnable() {
    Invalidate();
}
void RedPacketCircleImage::OnDisable() {
    Invalidate();
}

void RedPacketCircleImage::Invalidate() {
    if (image) image->SetVerticesDirty();
}

void RedPacketCircleImage::ModifyMesh(engine::Mesh& mesh) {
    if (!enabled() || !image || segements <= 0) return;
    mesh.Clear();
    // With 60 segments, a fillPercent of 0.25 gives 15 rim points. IsTopRect gives 31, enough to
    // include both ends of the half circle.
    int n = IsTopRect ? int(float(segements) * 0.5f) + 1 : int(fillPercent * float(segements));
    engine::RectTransform& rt = transform();
    engine::Rect r = rt.rect();
    float w = r.width, h = r.height;
    // Shifts the shape to the rectangle's middle: width 100 with pivot 0 gives 50, with pivot 0.5
    // gives 0.
    vertexCenterX = w * (0.5f - rt.pivot.x);
    vertexCenterY = h * (0.5f - rt.pivot.y);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (const engine::Sprite* sprite = image->activeSprite().get()) {
        engine::Vec2 a = sprite->Uv({0, 0}), b = sprite->Uv(sprite->size());
        x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
    }
    uvScaleX = w > 0 ? (x1 - x0) / w : 0;
    uvScaleY = h > 0 ? (y1 - y0) / h : 0;
    uvCenterX = (x0 + x1) / 2;
    uvCenterY = (y0 + y1) / 2;
    engine::Color color = image->color;
    auto add = [&](float x, float y) {
        mesh.vertices.push_back({{x + vertexCenterX, y + vertexCenterY},
                                 color,
                                 {x * uvScaleX + uvCenterX, y * uvScaleY + uvCenterY}});
    };
    add(0, 0);
    float radius = w / 2;
    float step = 2.f * 3.14159265358979f / float(segements);
    for (int i = 0; i < n; ++i) {
        // The negative angle runs the rim clockwise from the right, so IsTopRect covers the lower
        // half.
        float angle = -step * float(i);
        add(radius * std::cos(angle), radius * std::sin(angle));
    }
    if (IsTopRect) {
        // The half circle ends on the left, so the left corner comes first to keep the rim in
        // order.
        add(-radius, radius);
        add(radius, radius);
        n += 2;
    }
    for (int k = 1; k < n; ++k) mesh.AddTriangle(uint32_t(k + 1), 0, uint32_t(k));
    // Joins the last rim point to the first; a partial fill stays open.
    if (n > 0 && (fillPercent == 1 || IsTopRect)) mesh.AddTriangle(1, 0, uint32_t(n));
}

}  // namespace vumo::cashRedPacket
