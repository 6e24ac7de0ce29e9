#pragma once
// Every game object's transform: anchors and pivot in the parent's rectangle, size, position,
// scale and rotation about z. Positions are in the root canvas's units (y up).
#include "engine/core/Component.h"
#include "engine/core/Matrix2D.h"

namespace engine {

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    float localEulerZ = 0;  // degrees, counter-clockwise
    float localZ = 0;

    void Reflect(FieldVisitor& v) override;

    // Rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().Size(); }
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 position() const;  // world
    void SetPosition(Vec3 p);
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    enum class Axis { Horizontal, Vertical };
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches to the parent's rectangle.
    void Stretch();

    Matrix2D LocalMatrix() const;
    Matrix2D LocalToWorld() const;
    Matrix2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    // Bottom-left, top-left, top-right, bottom-right in world space.
    void GetWorldCorners(Vec2 out[4]) const;
    Vec2 lossyScale() const;
    RectTransform* parent() const;

private:
    Vec2 AnchorReference() const;  // where anchoredPosition is measured from, in parent space
};

}  // namespace engine
