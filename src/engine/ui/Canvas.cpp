/*
 * Keeps two process-wide lists, the sorting layer names and the enabled canvases, and answers
 * questions about a canvas's place among its ancestors. Canvases store a layer as an index into
 * the names, and enter and leave the canvas list through OnEnable and OnDisable.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct SortingLayers {
    std::vector<std::string> names{"Default"};
    // Must stay declared after `names`, since its initializer reads names[0].
    std::vector<const char*> pointers{names[0].c_str()};
};
SortingLayers& Layers() {
    static SortingLayers layers;
    return layers;
}
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

}  // namespace

void Canvas::SetSortingLayers(std::vector<std::string> names) {
    if (names.empty()) names.push_back("Default");
    auto& l = Layers();
    l.names = std::move(names);
    l.pointers.clear();
    // The old pointers referred to the replaced strings, so they are rebuilt from the strings now
    // stored. Spans and views handed out earlier do not survive this call.
    for (auto& n : l.names) l.pointers.push_back(n.c_str());
}

std::span<const char* const> Canvas::SortingLayerNames() {
    return Layers().pointers;
}

int Canvas::SortingLayerIndex(std::string_view name) {
    auto& n = Layers().names;
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return int(i);
    return -1;
}

void Canvas::SetSortingLayerName(std::string_view name) {
    int i = SortingLayerIndex(name);
    if (i < 0) {
        Log::Warning("Unknown sorting layer " + std::string(name) + " on " + gameObject().Path());
        i = 0;
    }
    sortingLayer = i;
}

std::string_view Canvas::sortingLayerName() const {
    auto& n = Layers().names;
    // The index can be out of range after the names are replaced by a shorter list; an empty view
    // is returned then.
    return sortingLayer >= 0 && sortingLayer < int(n.size()) ? std::string_view(n[sortingLayer])
                                                             : std::string_view();
}

bool Canvas::isRootCanvas() const {
    // Disabled canvases above do not count, so a canvas under a disabled one can be a root.
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Climbs to the top without stopping at the first match: the last enabled canvas found is the
    // outermost.
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
    // One axis is enough because CanvasScaler::Apply gives x and y the same scale.
    return root->transform().localScale.x;
}

void Canvas::Reflect(FieldVisitor& v) {
    v.EnumField("sortingLayer", sortingLayer, SortingLayerNames());
    v.Field("sortingOrder", sortingOrder);
    v.Field("overrideSorting", overrideSorting);
}

void Canvas::OnEnable() {
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    // Changes the vector that All() exposes by reference, so canvases must not be enabled or
    // disabled while it is being iterated.
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

}  // namespace engine
