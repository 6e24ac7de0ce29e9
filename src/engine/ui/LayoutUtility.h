#pragma once
// The layout contract: elements report min/preferred/flexible sizes per axis, controllers set
// rectangles. Sizes go up the tree (children first), rectangles come down, horizontal first.
namespace engine {

class RectTransform;

// A negative size means "no opinion". Of the elements on one object the highest priority with
// an opinion wins, and among equals the largest value.
struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

struct ILayoutController {
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// Controls its own rectangle (runs before the object's group controls the children).
struct ILayoutSelfController : ILayoutController {};
// Controls its children's rectangles.
struct ILayoutGroup : ILayoutController {};
// An object left out of its parent's layout.
struct ILayoutIgnorer {
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoresLayout() const = 0;
};

namespace LayoutUtility {
// axis 0: width, 1: height.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);  // never below the min size
float GetFlexibleSize(const RectTransform& rect, int axis);
// Whether the object takes part in its parent's layout (active and not ignoring it).
bool TakesPartInLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace engine
