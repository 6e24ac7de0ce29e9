#pragma once
// The entry icon of the 88 draw on the strategy-"C" screen.
#include "cashRedPacket/ui/Red3LotteryIconPlane.h"

namespace vumo::cashRedPacket {

class Red388IconPlane : public Red3LotteryIconPlane {
public:
    static bool isOpen();
    static bool isLock();
    static bool isUseOver();

protected:
    bool IsOpen() const override { return isOpen(); }
    bool IsLock() const override { return isLock(); }
    bool IsShownUnlocked() const override;
    std::string LockText() const override;
    CountType TickType() const override { return CountType::Get88Plane; }
    const char* ClickEvent() const override { return "88MainIconClick"; }
    const char* WindowName() const override { return "Red3Get88Window"; }
    void AfterUnlockShake() override;
};

}  // namespace vumo::cashRedPacket
