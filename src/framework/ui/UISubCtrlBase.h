#pragma once
// Base of the controllers of sub-windows (parts of a window with their own logic).
#include "engine/core/Component.h"

namespace vumo::uiframework {

class UISubCtrlBase : public engine::Component {};

}  // namespace vumo::uiframework
