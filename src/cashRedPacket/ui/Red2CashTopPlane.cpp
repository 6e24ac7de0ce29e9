/*
 * Runs the balance bar: head picture, money text and a tips bubble, refreshed by events subscribed
 * in AwakeAction and released in DestroyAction. The body stays hidden until RefreshMainBtnState
 * shows it and sets isInit, which also lets Update animate. RefreshMoneyText sets the target and
 * the speed, and Update moves the shown amount toward it frame by frame.
 */
#include "cashRedPacket/ui/Red2CashTopPlane.h"

#include <algorithm>
#include <cmath>

#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/GameUIManager.h"

namespace vumo::cashRedPacket {

std::vector<engine::Handle<Red2CashTopPlane>>& Red2CashTopPlane::InstanceList() {
    static std::vector<engine::Handle<Red2CashTopPlane>> list;
    return list;
}

Red2CashTopPlane* Red2CashTopPlane::Newest() {
    auto& list = InstanceList();
    // Dead handles are dropped first, so the last entry left is a live bar.
    std::erase_if(list, [](const engine::Handle<Red2CashTopPlane>& h) { return !h; });
    return list.empty() ? nullptr : list.back().Get();
}

void Red2CashTopPlane::Reflect(engine::FieldVisitor& v) {
    RedPacketModel::Reflect(v);
    v.Field("bg", bg);
    v.Field("headIcon", headIcon);
    v.Field("moneyText", moneyText);
    v.Field("cashTipsObj", cashTipsObj);
    v.Field("cashTipsText", cashTipsText);
    v.Field("isShowCashTips", isShowCashTips);
}

void Red2CashTopPlane::AwakeAction() {
    InstanceList().emplace_back(this);
    if (engine::GameObject* body = bg.Get()) body->SetActive(false);
    releases_.push_back(
        GCNewLogin::currMoneyChange.Subscribe(this, &Red2CashTopPlane::RefreshMoneyText));
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance()) {
        releases_.push_back(
            manager->playerHeadIconChange.Subscribe(this, &Red2CashTopPlane::RefreshHeadIcon));
        releases_.push_back(
            manager->canCashTipsEvent.Subscribe(this, &Red2CashTopPlane::RefreshCashTips));
        // The event reports later changes only, so the tips already held by the manager are
        // applied here by hand.
        RefreshCashTips(manager->canCashTips);
    } else {
        RefreshCashTips({});
    }
    RedPacketModel::AwakeAction();
}

void Red2CashTopPlane::DestroyAction() {
    RedPacketModel::DestroyAction();
    for (auto& release : releases_) release->Release();
    releases_.clear();
    // Removes this bar's own entry and any handle that no longer resolves, so the list does not
    // keep pointing at it.
    std::erase_if(InstanceList(), [this](const engine::Handle<Red2CashTopPlane>& h) {
        return !h || h.Get() == this;
    });
}

void Red2CashTopPlane::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    if (engine::GameObject* body = bg.Get()) body->SetActive(true);
    RefreshHeadIcon();
    RefreshMoneyText();
    isInit = true;
}

void Red2CashTopPlane::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    if (auto* windows = vumo::uiframework::GameUIManager::GetInstance())
        windows->OpenUI("Red2WithdrawWindow");
}

// The text is stored even while the bubble is hidden. The bubble needs three things at once: the
// bar's own flag, a C or D user and a text that is not empty.
void Red2CashTopPlane::RefreshCashTips(const std::string& tips) {
    if (auto* text = cashTipsText.Get()) text->text = tips;
    std::string strategy = CGBase::UserStrategy();
    bool canShowTips = strategy == GCRegister::C_USER || strategy == GCRegister::D_USER;
    if (engine::GameObject* bubble = cashTipsObj.Get())
        bubble->SetActive(isShowCashTips && canShowTips && !tips.empty());
}

void Red2CashTopPlane::RefreshHeadIcon() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    auto* image = headIcon.Get();
    if (manager && manager->playerHeadIcon && image) image->SetSprite(manager->playerHeadIcon);
}

void Red2CashTopPlane::RefreshMoneyText() {
    float stored = CGBase::GetPlayerMoney();
    // A shown amount of 0 jumps straight to the balance, so the first display does not count up
    // from nothing.
    if (currMoney == 0) {
        currMoney = stored;
        endMoney = stored;
        isStartRefreshMoneyAnim = false;
        ShowMoney();
        return;
    }
    endMoney = stored;
    // Going from 2.00 to 5.00 gives 3 / 1.5 = 2 yuan per second. A change in the middle of a count
    // starts from the amount now shown and takes the full time again; a falling balance gives a
    // negative speed.
    avgAddMoney = (endMoney - currMoney) / kCountUpSeconds;
    isStartRefreshMoneyAnim = true;
}

void Red2CashTopPlane::ShowMoney() {
    if (auto* text = moneyText.Get()) text->text = engine::Format("{0:F2}元", currMoney);
}

void Red2CashTopPlane::Update() {
    if (!isInit || !isStartRefreshMoneyAnim) return;
    float step = avgAddMoney * engine::Time::deltaTime();
    // The last step lands on the target instead of passing it: with 0.08 left and a step of 0.1,
    // the amount is set to endMoney and the count ends. An unchanged balance has a step of 0 and
    // ends the same way.
    if (std::fabs(currMoney - endMoney) > std::fabs(step)) {
        currMoney += step;
    } else {
        currMoney = endMoney;
        isStartRefreshMoneyAnim = false;
    }
    ShowMoney();
}

}  // namespace vumo::cashRedPacket
