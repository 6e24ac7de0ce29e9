#pragma once
// The entry icon of the 100 draw on the strategy-"C" screen.
#include "cashRedPacket/ui/Red3LotteryIconPlane.h"

namespace vumo::cashRedPacket {

class Red3100IconPlane : public Red3LotteryIconPlane {
protected:
    bool IsOpen() const override;
    bool IsLock() const override;
    bool IsShownUnlocked() const override;
    std::string LockText() const override;
    CountType TickType() const override { return CountType::Get100Plane; }
    const char* ClickEvent() const override { return "100MainIconClick"; }
    const char* WindowName() const override { return "Red3Get100Window"; }
};

}  // namespace vumo::cashRedPacket
