#pragma once
// Drawing priority of a window; the value becomes its canvas's sorting layer, so a higher
// value draws above. The gaps and the two odd values (UILayer20 is 15, UILayer30 is 20) are
// the ones the window layouts are tuned to.
namespace vumo::uiframework {

enum class EWindowPriority : int {
    UILayer0 = 0,
    UILayer10 = 10,
    UILayer20 = 15,
    UILayer30 = 20,
    UILayer40 = 40,
    UILayer50 = 50,
    UILayer60 = 60,
    UILayer70 = 70,
    UILayer80 = 80,
};

}  // namespace vumo::uiframework
