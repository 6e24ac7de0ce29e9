#pragma once
// The dimming mask behind windows: a copy of the layout "UIAutoMask" put first under a window's
// layout, so it lies behind the content; a tap on it reaches the window's OnClickMaskArea.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace vumo::uiframework {

class WindowBase;

class MaskScreenManager {
public:
    static constexpr const char* kMaskName = "UIAutoMask_Created by Mask ScreenManager";

    static MaskScreenManager& GetInstance();

    // The loaded mask layout, kept inactive and copied for each window.
    engine::Handle<engine::GameObject> goAutoMask;

    // Black at `alpha`; nothing when the mask layout is missing (logged).
    void Show(WindowBase* window, float alpha);
};

}  // namespace vumo::uiframework
