/*
 * Derives rectangles, positions and matrices from anchors, pivot, anchored position and size
 * delta; setters such as SetLocalPosition solve the same equations backwards. Nothing derived is
 * cached: each call recomputes it through the parents, so a change to a parent shows at once.
 * Without a parent, the parent size and the anchor reference are zero.
 */
#include "engine/core/RectTransform.h"

namespace engine {

void RectTransform::Reflect(FieldVisitor& v) {
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("sizeDelta", sizeDelta);
    v.Field("localScale", localScale);
    v.Field("localEulerZ", localEulerZ);
    v.Field("localZ", localZ);
}

Rect RectTransform::rect() const {
    Vec2 parentSize = parent() ? parent()->size() : Vec2{};
    // The anchors claim a share of the parent and sizeDelta adds to it: with a parent 800 wide,
    // anchors 0.25 to 0.75 and sizeDelta.x 100, the width is 500, and a pivot of 0.5 puts the left
    // edge at -250.
    Vec2 s = parentSize.Scale(anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    RectTransform* p = parent();
    if (!p) return {};
    Rect pr = p->rect();
    Vec2 anchor = anchorMin + (anchorMax - anchorMin).Scale(pivot);
    // The parent's local origin is its pivot, not its corner, so Min() has to be added to the
    // scaled anchor.
    return pr.Min() + pr.Size().Scale(anchor);
}

Vec3 RectTransform::localPosition() const {
    Vec2 p = AnchorReference() + anchoredPosition;
    return {p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    anchoredPosition = p.xy() - AnchorReference();
    localZ = p.z;
}

Matrix2D RectTransform::LocalMatrix() const {
    return Matrix2D::Trs(localPosition().xy(), localEulerZ, {localScale.x, localScale.y});
}

Matrix2D RectTransform::LocalToWorld() const {
    RectTransform* p = parent();
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vec3 RectTransform::position() const {
    Vec2 w = LocalToWorld().Apply({0, 0});
    return {w.x, w.y, localZ};
}

void RectTransform::SetPosition(Vec3 p) {
    RectTransform* par = parent();
    Vec2 local = par ? par->WorldToLocal().Apply(p.xy()) : p.xy();
    SetLocalPosition({local.x, local.y, p.z});
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition - sizeDelta.Scale(pivot);
}
Vec2 RectTransform::offsetMax() const {
    return anchoredPosition + sizeDelta.Scale(Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Read the opposite edge first: offsetMax depends on both fields written below, and this keeps
    // that edge in place.
    Vec2 max = offsetMax();
    sizeDelta = max - v;
    anchoredPosition = v + sizeDelta.Scale(pivot);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 min = offsetMin();
    sizeDelta = v - min;
    anchoredPosition = min + sizeDelta.Scale(pivot);
}

// Only sizeDelta changes, so the rectangle grows or shrinks about its pivot.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    Vec2 parentSize = parent() ? parent()->size() : Vec2{};
    if (axis == Axis::Horizontal)
        sizeDelta.x = s - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = s - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Rect r = rect();
    Matrix2D m = LocalToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

Vec2 RectTransform::lossyScale() const {
    Vec2 s{localScale.x, localScale.y};
    for (RectTransform* p = parent(); p; p = p->parent())
        s = s.Scale({p->localScale.x, p->localScale.y});
    return s;
}

}  // namespace engine
