#pragma once
// A screen-space canvas: the root of a drawn UI tree. A nested canvas draws with its parent
// unless it overrides sorting; canvases draw in order of sorting layer, sorting order, then
// hierarchy order.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Canvas final : public Component {
public:
    int sortingLayer = 0;  // index into the sorting layer names
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    // Names of the sorting layers, bottom first ("Default" alone until set).
    static void SetSortingLayers(std::vector<std::string> names);
    static std::span<const char* const> SortingLayerNames();
    // -1 for an unknown name.
    static int SortingLayerIndex(std::string_view name);
    void SetSortingLayerName(std::string_view name);
    std::string_view sortingLayerName() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Draws in its own slot of the canvas order (a root, or nested with overrideSorting).
    bool SortsItself() const { return isRootCanvas() || overrideSorting; }
    float scaleFactor() const;

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Enabled canvases of active objects, in no particular order.
    static const std::vector<Canvas*>& All();
};

}  // namespace engine
