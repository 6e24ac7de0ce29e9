#pragma once
// The cash-out screen of strategies "B", "C" and "D": balance (and gold), the WeChat account,
// the withdrawal tiers from the server's templates, what the chosen tier still needs, the two
// timed offers and the withdraw button. The server decides; this window explains.
#include <string>
#include <vector>

#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/ui/Red2WithdrawItem.h"
#include "cashRedPacket/ui/Red2WithdrawWindowCtrl.h"
#include "engine/core/Handle.h"
#include "framework/ui/FEvent.h"
#include "framework/ui/Window.h"

namespace vumo::cashRedPacket {

class GCNewLogin;

class Red2WithdrawWindow
    : public vumo::uiframework::Window<Red2WithdrawWindow, Red2WithdrawWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;
    void OnClose() override;

    void RefreshPlane();
    void RefreshMoney();
    void RefreshGold();
    void RefreshHeadIcon();
    void RefreshCashList();
    void RefreshSubPlane();
    void RefreshExplainPlane();
    void RefreshCashChanceTime(const CountData& timer);
    void CheckLotteryPlaneGuide();
    void OnClickWithDrawItem(Red2WithdrawItem* item);
    void OnGetCashBtnClick();
    void CloseWindow();

    Red2WithdrawItem* lastChose() const { return lastChose_.Get(); }
    bool isWithdrawPending() const { return isWithdrawPending_; }

private:
    void ExplainTier(Red2WithdrawItem& item, const GCNewLogin& login);
    void ShowClockIn(Red2WithdrawItem& item, const GCNewLogin& login, int goal);
    void ShowRequirement(const std::string& title, const std::string& text);
    void EndWithdraw(bool succeeded);

    std::vector<engine::Handle<Red2WithdrawItem>> _withdrawItems;
    engine::Handle<Red2WithdrawItem> lastChose_;
    bool isHideBanner = false;
    bool isFirstOpen = true;
    bool isWithdrawPending_ = false;
    std::vector<vumo::uiframework::FEventConnection> subscriptions_;
};

}  // namespace vumo::cashRedPacket
