#pragma once
// The invisible window shown while the first song list is requested: it hides the banner.
#include "framework/gameui/GameWindow.h"
#include "framework/gameui/GameWindowCtrl.h"

class LoadWindow : public vumo::uiframework::Window<LoadWindow, GameWindowCtrl> {
public:
    void OnShow() override;
};
