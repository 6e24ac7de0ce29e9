#pragma once
// The tips window for network errors: a content panel per type ("NetError", "NextError"), a
// reconnect button that closes once the network is back, and a next button that runs the
// record's action (or restarts the level).
#include <functional>
#include <string_view>

#include "framework/gameui/GameWindow.h"
#include "game/TipsWindowCtrl.h"
#include "game/TipsWindowData.h"

class TipsWindow : public vumo::uiframework::Window<TipsWindow, TipsWindowCtrl, TipsWindowData> {
public:
    std::function<void()> call;
    TipsType curType = TipsType::ExamWin;

    void OnInit() override;
    void OnShow() override;
    void OnReconnection();
    void OnNext();
    // Deactivates the shown content panels and hides the window.
    void CloseTips();

private:
    engine::GameObject* ContentNamed(std::string_view name) const;
};
