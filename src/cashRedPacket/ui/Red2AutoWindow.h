#pragma once
// The strategy-"B" overlay of the main screen: the balance bars, the sign-in, red-packet-rain
// and lottery planes, a cash button that opens the wallet and a pass button that sends a game
// pass for the next level.
#include <functional>

#include "cashRedPacket/ui/Red2AutoWindowCtrl.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red2AutoWindow : public vumo::uiframework::Window<Red2AutoWindow, Red2AutoWindowCtrl> {
public:
    // Sends a game pass with the new highest pass number and player level; the red-packet
    // manager's reply dispatch installs it (logged as missing until then).
    static inline std::function<void(int userMaxPassNum, int playerMaxLevel)> sendGamePassHook;

    void OnLoadSuccess() override;
    static void OpenWallet();
    static void SendNextGamePass();
};

}  // namespace vumo::cashRedPacket
