#pragma once
// How a window appears or goes away.
namespace vumo::uiframework {

enum class EWindowAnim : int {
    None = 0,
    Scale = 1,
};

}  // namespace vumo::uiframework
