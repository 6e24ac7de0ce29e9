#pragma once
// Runs layout: sizes up from the children, rectangles down from the root, the horizontal axis
// before the vertical one (a wrapped text's height depends on its width).
#include <vector>

namespace engine {

class Component;
class RectTransform;

namespace LayoutRebuilder {
// Lays out `root` and the layout groups below it now.
void ForceRebuild(RectTransform& root);
// Lays out every layout root of the active controllers (the UI service does this each frame
// before drawing).
void RebuildAll();
// Layout groups and content size fitters announce themselves while enabled.
void Register(Component* controller);
void Unregister(Component* controller);
}  // namespace LayoutRebuilder

}  // namespace engine
