/*
 * Shows the balance, the clock-in state and the row of day goals, reading the login record afresh
 * on each refresh. OnLoadSuccess attaches the list manager, the buttons and the money
 * subscription, RefreshData fills the texts and rebuilds the row, and OnClose lets go of the
 * subscription and hides the ad. A money change redraws the balance alone, so the row keeps its
 * scroll position.
 */
#include "cashRedPacket/ui/Red2WalletWindow.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/ui/Red2WalletGoalItem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;
using vumo::uiframework::SetText;
using VumoGames::ad::AdManager;

namespace {

AdManager* Ads() {
    // Asked first so that Instance is not called before the ad manager exists; callers take null
    // as "no ads".
    return AdManager::IsInstantiated() ? AdManager::Instance() : nullptr;
}

const GCNewLogin* Login() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    return manager ? manager->gcNewLogin.get() : nullptr;
}

void Track(const char* name) {
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->DataTracking(name);
}

void CloseWallet() {
    if (GameUIManager* windows = GameUIManager::Peek()) windows->CloseUI<Red2WalletWindow>();
}

}  // namespace

void Red2WalletWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Track("OpenWalletWindow");
    Red2WalletWindowCtrl* c = ctrl();
    // Without a scroll view the handle stays empty and InitList returns at once, while the rest of
    // the window still works.
    if (engine::ScrollRect* view = c->listScrollRect.Get()) {
        sameItemSizeListManager_ = SameItemListManager::AttachTo(*view);
    }
    c->backBtn->onClick.AddListener([] {
        Track("WalletCloseBtnClick");
        CloseWallet();
    });
    c->cashBtn->onClick.AddListener([] {
        Track("WalletCashBtn");
        CloseWallet();
        vumo::uiframework::Windows::Open("Red2WithdrawWindow");
    });
    moneyChange_ =
        GCNewLogin::currMoneyChange.Subscribe([self = engine::Handle<Red2WalletWindow>(this)] {
            if (Red2WalletWindow* window = self.Get()) window->RefreshMoney();
        });
    if (RedPacketGlobalConfig::isOpenNativeAD())
        if (AdManager* ads = Ads(); ads && c->adRect)
            ads->showNative(&c->adRect->transform(), 0, 0, kNativePlacement, c->ctrlCanvas.Get());
}

void Red2WalletWindow::RefreshData() {
    RefreshClockTips();
    RefreshMoney();
}

void Red2WalletWindow::RefreshMoney() {
    const GCNewLogin* login = Login();
    // Two decimals: 12.5 reads 12.50, and a missing login record reads 0.00.
    SetText(ctrl()->balanceText,
            engine::Format("<size=66>￥</size>{0:F2}", login ? login->currentMoney : 0.0));
}

void Red2WalletWindow::RefreshClockTips() {
    const GCNewLogin* login = Login();
    if (!login) {
        engine::Log::Warning("Red2WalletWindow: no login record");
        // Still called without a record, because InitList then clears the old rows and stops,
        // leaving no outdated days on screen.
        InitList();
        return;
    }
    const int today = login->GetTodayClockCount();
    const int need = login->perClockNeedPass;
    Red2WalletWindowCtrl* c = ctrl();
    SetText(c->clockTips, engine::Str(login->hadClock ? "今日已打卡,您已连续打卡<color=#FF0000>"
                                                      : "今日未打卡,您已连续打卡<color=#FF0000>",
                                      login->cumulateClock, "</color>天"));
    SetText(c->clockProgressTips,
            engine::Format(RedPacketGlobalConfig::ClockProgressTips, today, need, need));
    InitList();
    if (engine::Image* bar = c->clockTipsProgressValue.Get())
        bar->fillAmount = ClockProgress(today, need);
}

void Red2WalletWindow::InitList() {
    SameItemListManager* list = sameItemSizeListManager_.Get();
    if (!list) return;
    // Cleared before the checks below, so a missing record or a maxSignDay of 0 leaves an empty
    // row, and repeated refreshes do not append to the old days.
    list->ClearList();
    list->ClearData();
    list->ClearContent();
    const GCNewLogin* login = Login();
    const int days = RedPacketGlobalConfig::redPacketConfig().maxSignDay;
    if (!login || days <= 0) return;
    for (int i = 0; i < days; ++i)
        list->AddListItem(std::make_shared<ListData>(kRowPath, kRowLength, kRowExtent));
    list->InitList();
    // Runs after InitList, once the rows are set up. A streak of 10 passes 4, which keeps the six
    // days before the streak's end in view; a streak of 6 or less passes 0.
    list->JumpOneColumn(std::max(login->cumulateClock - kDaysBeforeStreak, 0));
}

void Red2WalletWindow::OnClose() {
    WindowBase::OnClose();
    moneyChange_ = {};
    if (RedPacketGlobalConfig::isOpenNativeAD())
        if (AdManager* ads = Ads(); ads && ads->isShowingNative) ads->hideNative();
}

}  // namespace vumo::cashRedPacket
