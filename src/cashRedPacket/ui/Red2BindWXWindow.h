#pragma once
// Binds the player's WeChat account: starts the WeChat login (the red-packet manager binds on
// its result and closes this window), and opens the privacy policy and user agreement.
#include <string>

#include "cashRedPacket/ui/Red2BindWXWindowCtrl.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red2BindWXWindow : public vumo::uiframework::Window<Red2BindWXWindow, Red2BindWXWindowCtrl> {
public:
    void OnLoadSuccess() override;

    static void OnBindClick();
    // Opens the in-app web view on http(s) addresses only; anything else is logged and dropped.
    static bool OpenPage(const std::string& url, const std::string& title);
};

}  // namespace vumo::cashRedPacket
