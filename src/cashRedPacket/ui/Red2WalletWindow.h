#pragma once
// The wallet: the balance, today's clock-in and the streak, and a scrolling row of day goals
// from day 1 to the configured last day, starting a few days before the streak's end. The
// cash button leads to the withdraw window. Refreshed with every login reply.
#include "cashRedPacket/ui/Red2WalletWindowCtrl.h"
#include "cashRedPacket/ui/SameItemListManager.h"
#include "engine/core/Handle.h"
#include "framework/ui/FEvent.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class Red2WalletWindow : public vumo::uiframework::Window<Red2WalletWindow, Red2WalletWindowCtrl> {
public:
    static constexpr const char* kNativePlacement = "GetWalletWindow";
    static constexpr const char* kRowPath = "Prefabs/Red2WalletGoalListItem";
    static constexpr float kRowLength = 120;
    static constexpr float kRowExtent = 200;
    // Days of the streak shown before its end.
    static constexpr int kDaysBeforeStreak = 6;

    void OnLoadSuccess() override;
    void RefreshData() override;
    void RefreshClockTips();
    void RefreshMoney();
    void InitList();
    void OnClose() override;

    SameItemListManager* dayList() const { return sameItemSizeListManager_.Get(); }

private:
    engine::Handle<SameItemListManager> sameItemSizeListManager_;
    vumo::uiframework::FEventConnection moneyChange_;
};

}  // namespace vumo::cashRedPacket
