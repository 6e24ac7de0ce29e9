#pragma once
// Layout names used by the framework itself.
namespace vumo::uiframework::UIConst {

inline constexpr const char* ExampleWindow = "ExampleWindow";

}  // namespace vumo::uiframework::UIConst
