/*
 * Measures a group's children and then places them in a row or column. For each axis a calculation
 * pass sums or maximises the child sizes into the totals, and a placement pass reads those totals
 * back to share out the real size. The horizontal calculation comes first of all, because it also
 * collects the child list that the later passes use. Both stacking directions share the same code,
 * which tells the stacking axis from the one across it by comparing isVertical with the axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {

// Returns a reference, so totals and sizes can be assigned through it; axis 0 is x, anything else
// y.
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void LayoutGroup::Reflect(FieldVisitor& v) {
    v.Field("paddingLeft", paddingLeft);
    v.Field("paddingRight", paddingRight);
    v.Field("paddingTop", paddingTop);
    v.Field("paddingBottom", paddingBottom);
    v.Field("childAlignment", childAlignment, kTextAnchorNames);
}

// Registration hands over a raw pointer, so OnDisable must take it back.
void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(this);
}
void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

// Starts the list afresh on each horizontal pass; the vertical pass does not collect again. The
// pointers are borrowed from the children.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (auto& child : gameObject().children()) {
        RectTransform& rt = child->transform();
        if (LayoutUtility::TakesPartInLayout(rt)) rectChildren_.push_back(&rt);
    }
}

// Anchors run in rows of three, giving 0, 0.5 or 1 on each axis. Value 5 gives 5 % 3 = 2, so 1
// across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = int(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// In a width of 200 with 10 of padding on each side, 100 of content leaves a surplus of 80;
// centred, it starts at 10 + 40 = 50. A negative surplus shifts the start back in the same
// proportion.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + Padding(axis);
    float available = At(transform().rect().Size(), axis);
    float surplus = available - required;
    return (axis == 0 ? paddingLeft : paddingTop) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    At(totalMin_, axis) = min;
    At(totalPreferred_, axis) = preferred;
    At(totalFlexible_, axis) = flexible;
}

// Both anchors go to one edge, so sizeDelta is the size itself, and the pivot's share is added to
// the position. With pos 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    if (size < 0) size = At(child.sizeDelta, axis);
    if (axis == 0) {
        child.anchorMin.x = child.anchorMax.x = 0;
        child.sizeDelta.x = size;
        child.anchoredPosition.x = pos + size * child.pivot.x;
    } else {
        // Vertical positions count down from the top edge.
        child.anchorMin.y = child.anchorMax.y = 1;
        child.sizeDelta.y = size;
        child.anchoredPosition.y = -pos - size * (1 - child.pivot.y);
    }
}

void HorizontalOrVerticalLayoutGroup::Reflect(FieldVisitor& v) {
    LayoutGroup::Reflect(v);
    v.Field("spacing", spacing);
    v.Field("childForceExpandWidth", childForceExpandWidth);
    v.Field("childForceExpandHeight", childForceExpandHeight);
    v.Field("childControlWidth", childControlWidth);
    v.Field("childControlHeight", childControlHeight);
    v.Field("reverseArrangement", reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool controlSize,
                                                 bool forceExpand, float& min, float& preferred,
                                                 float& flexible) const {
    // A child whose size is not controlled counts with its present size as both minimum and
    // preferred.
    if (!controlSize) {
        min = At(child.sizeDelta, axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = Padding(axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True across the stacking direction, such as the width of a vertical group: there the largest
    // child counts instead of the sum.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds spacing after each child, one too many. Children of 50 and 30 with spacing 5
    // and padding 10 give 10 + 55 + 35 - 5 = 95.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Relies on the child list and, along the stacking axis, on the totals that CalcAlongAxis stored
// for this axis.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = At(transform().rect().Size(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    size_t n = rectChildren_.size();
    auto child = [&](size_t i) -> RectTransform& {
        return *rectChildren_[reverseArrangement ? n - 1 - i : i];
    };

    if (alongOtherAxis) {
        float inner = size - Padding(axis);
        for (size_t i = 0; i < n; ++i) {
            RectTransform& c = child(i);
            float min, preferred, flexible;
            ChildSizes(c, axis, control, expand, min, preferred, flexible);
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = StartOffset(axis, required);
            // An uncontrolled child keeps its size and is shifted within its slot: 40 in a slot of
            // 100, centred, moves by 30.
            if (control)
                SetChildAlongAxis(c, axis, start, required);
            else
                SetChildAlongAxis(c, axis, start + (required - At(c.sizeDelta, axis)) * alignment);
        }
        return;
    }

    float pos = axis == 0 ? paddingLeft : paddingTop;
    float totalPreferred = Total(totalPreferred_, axis);
    float totalMin = Total(totalMin_, axis);
    float totalFlexible = Total(totalFlexible_, axis);
    float flexibleMultiplier = 0;
    float surplus = size - totalPreferred;
    // Without flexible children the whole stack moves by the alignment. Otherwise they share the
    // surplus by weight: 100 spare over weights 1 and 3 gives a multiplier of 25, so 25 and 75.
    // The padding is taken off first because StartOffset adds it again.
    if (surplus > 0) {
        if (totalFlexible == 0)
            pos = StartOffset(axis, totalPreferred - Padding(axis));
        else
            flexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0;
    // Between the two totals, children grow evenly from minimum to preferred: totals of 100 and
    // 200 with a size of 150 give 0.5. Equal totals are skipped, as they would divide by zero.
    if (totalMin != totalPreferred)
        minMaxLerp = Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (size_t i = 0; i < n; ++i) {
        RectTransform& c = child(i);
        float min, preferred, flexible;
        ChildSizes(c, axis, control, expand, min, preferred, flexible);
        float childSize = Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control)
            SetChildAlongAxis(c, axis, pos, childSize);
        else
            SetChildAlongAxis(c, axis, pos + (childSize - At(c.sizeDelta, axis)) * alignment);
        pos += childSize + spacing;
    }
}

// The base call must come first, since it fills the list that CalcAlongAxis reads.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

}  // namespace engine
