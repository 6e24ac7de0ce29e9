/*
 * Tells the player how many passes are still needed before cashing out, or that it is possible
 * already. The text is chosen once on load. The button tracks the click and closes the window, and
 * OnClose then reports the closing.
 */
#include "cashRedPacket/ui/Red2GoalTipWindow.h"

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "engine/core/Format.h"

namespace vumo::cashRedPacket {

namespace {
void CloseGoalTips() {
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->DataTracking("CloseGoalTipWindow");
    if (auto* windows = vumo::uiframework::GameUIManager::Peek())
        windows->CloseUI<Red2GoalTipWindow>();
}
}  // namespace

void Red2GoalTipWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    // Without a manager or login this is 0, which selects the fixed text below.
    int need = manager && manager->gcNewLogin ? manager->gcNewLogin->needPassForExchangeCash : 0;
    bool canCash = manager && !manager->canCashList.empty();
    // A need of 3 with an empty canCashList gives the goal text with 3 in it; one entry in the
    // list gives the fixed text instead.
    ctrl()->desc->text = need <= 0 || canCash
                             ? std::string(kCanCashText)
                             : engine::Format(RedPacketGlobalConfig::CashGoalTips01, need);
    ctrl()->closeBtn->onClick.AddListener(&CloseGoalTips);
}

void Red2GoalTipWindow::OnClose() {
    WindowBase::OnClose();
    RedPacketGlobalConfig::OnGoalTipsWindowClose();
}

}  // namespace vumo::cashRedPacket
