#pragma once
// The song-type window: one item per song category; showing it hides the banner.
#include "framework/gameui/GameWindow.h"
#include "game/SongTypeWindowCtrl.h"

class SongTypeWindow : public vumo::uiframework::Window<SongTypeWindow, SongTypeWindowCtrl> {
public:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    // The items' change action; choosing a type changes nothing yet.
    void OnTypeChanged(int /*type*/) {}
};
