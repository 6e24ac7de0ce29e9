/*
 * Resizes its own rectangle along x or y to the layout's minimum or preferred size, while
 * registered with LayoutRebuilder between enable and disable.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {
constexpr const char* kFitNames[] = {"Unconstrained", "MinSize", "PreferredSize"};
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis returns before the size is touched, so a width or height set elsewhere
    // survives.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = transform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    // Axis 0 is horizontal; other values count as vertical.
    rt.SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::Reflect(FieldVisitor& v) {
    v.Field("horizontalFit", horizontalFit, kFitNames);
    v.Field("verticalFit", verticalFit, kFitNames);
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Register(this);
}
void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

}  // namespace engine
