/*
 * Declares the shared state and the pass methods of the layout groups. Within a pass the Calculate
 * methods must run before the SetLayout methods of the same axis, horizontal before vertical,
 * because they hand over results through the protected child list and totals. The final classes
 * only choose the axis and direction for the shared stacking code.
 */
#pragma once
// Layout groups place their active children (those not ignoring layout). The base holds padding,
// alignment and the sizes it reports upwards; Horizontal/VerticalLayoutGroup stack the children
// along one axis.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

// Leaves the SetLayout methods to derived classes; the size getters just return the totals of the
// last calculation.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void CalculateLayoutInputHorizontal() override;  // collects the children
    float MinWidth() const override { return totalMin_.x; }
    float PreferredWidth() const override { return totalPreferred_.x; }
    float FlexibleWidth() const override { return totalFlexible_.x; }
    float MinHeight() const override { return totalMin_.y; }
    float PreferredHeight() const override { return totalPreferred_.y; }
    float FlexibleHeight() const override { return totalFlexible_.y; }

    // As collected by the last horizontal calculation, so children added since then are missing.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

protected:
    float Padding(int axis) const {
        return axis == 0 ? paddingLeft + paddingRight : paddingTop + paddingBottom;
    }
    float AlignmentOnAxis(int axis) const;
    // The second argument excludes padding, which is added inside.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Places a child `pos` from the left (axis 0) or top (axis 1) edge, sized when size >= 0.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
    float Total(const Vec2& v, int axis) const { return axis == 0 ? v.x : v.y; }

    // Not owned; refilled by CalculateLayoutInputHorizontal.
    std::vector<RectTransform*> rectChildren_;
    // One component per axis. The minimum and preferred totals include the padding.
    Vec2 totalMin_, totalPreferred_, totalFlexible_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Force expand gives each child a flexible weight of at least 1, so by default children share
    // spare space.
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    // When off, a child keeps its own size on that axis and is only positioned.
    bool childControlWidth = true, childControlHeight = true;
    // Changes the placing order only; the totals come out the same.
    bool reverseArrangement = false;

    void Reflect(FieldVisitor& v) override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // Used by both the calculation and the placement, so the two agree on each child's sizes.
    void ChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                    float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    // Needs no collecting step, as the horizontal calculation has already filled the list.
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

// Here axis 1 is the stacking axis, so the width follows the widest child and the heights add up.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine
