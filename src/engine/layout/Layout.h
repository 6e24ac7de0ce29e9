#pragma once
// Layouts: JSON resources (".layout") describing an object tree with its components and their
// fields. Instantiating one builds a fresh tree; a live object can be cloned the same way.
//
//   { "name": "TipsWindow", "active": true,
//     "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
//     "components": [ { "component": "Image", "color": "#00000080" } ],
//     "children": [ { "name": "Ok", "prefab": "UI/Widgets/Button", "rect": { ... } } ] }
//
// Vectors are arrays, colours "#RRGGBB[AA]" or [r, g, b, a], object references a path to the
// target: "A/B" from the object holding the component (else from the layout's root), "/A/B"
// from the layout's root ("/" is the root itself), curves
// { "keys": [[time, value, inTangent, outTangent], ...], "preWrap": "Clamp", "postWrap": "Loop" }.
// A "prefab" entry builds another layout in its place; the entry's name, active flag, rect and
// component fields override the prefab's root.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

namespace Layout {
// Builds the layout under `parent` (or as a root of the active scene); the root is named after
// the layout's root with "(Clone)" appended. Fields are set before any Awake runs. Null and a
// log line when the layout is missing or malformed.
GameObject* Instantiate(std::string_view resourcePath, GameObject* parent = nullptr);
// Builds from JSON text (tests, generated layouts).
GameObject* InstantiateText(std::string_view json, GameObject* parent = nullptr,
                            std::string_view sourceName = "<text>");
// Copies `original` with its subtree, components and fields; references inside the subtree
// point into the copy, references outside keep their target.
GameObject* Clone(const GameObject& original, GameObject* parent = nullptr);
// Checks a layout without building it: unknown component types, unknown fields and values of
// the wrong shape are listed in `errors`.
bool Validate(std::string_view resourcePath, std::vector<std::string>& errors);
bool ValidateText(std::string_view json, std::vector<std::string>& errors,
                  std::string_view sourceName = "<text>");
// Forgets parsed layouts (after the resources change).
void ClearCache();
}  // namespace Layout

}  // namespace engine
