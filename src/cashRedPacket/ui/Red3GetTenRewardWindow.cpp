/*
 * Pays out a draw and then reveals its prizes one after another. Show books the money, opens the
 * window and hands it the payout; OnCreated grants the props and starts the reveal as a coroutine,
 * and OnClose announces the balance, directly or through the money flight. The payout's flags are
 * shared along this path, so each step may be called again without paying twice. Since the payment
 * comes before the animation, closing halfway through the reveal costs the player nothing.
 */
#include "cashRedPacket/ui/Red3GetTenRewardWindow.h"

#include <algorithm>
#include <optional>

#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketListener.h"
#include "cashRedPacket/ui/Red3State.h"
#include "cashRedPacket/ui/RedPacketImageManager.h"
#include "cashRedPacket/ui/RedPacketRedMoveManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ui/UiHelpers.h"

namespace vumo::cashRedPacket {

using vumo::uiframework::GameUIManager;
using vumo::uiframework::SetActive;

void Reward3Get100RewardItem::Reflect(engine::FieldVisitor& v) {
    Component::Reflect(v);
    v.Field("icon", icon);
    v.Field("desc", desc);
}

// Each fill starts at 0.7 of full size and grows to 1 in 0.25 s, with OutBack going slightly past
// it before settling. The tween is tied to the transform it moves.
void Reward3Get100RewardItem::Fill(const SingleDrawTemplate& prize) {
    transform().localScale = {0.7f, 0.7f, 1};
    engine::DoScale(transform(), 1, 0.25f)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(engine::Handle<engine::Object>(&transform()));
    if (engine::Image* image = icon.Get())
        if (RedPacketImageManager* images = RedPacketImageManager::Instance())
            image->sprite = images->GetSpriteByBonusType(prize.bonusType);
    vumo::uiframework::SetText(desc, Red3State::Escaped(prize.desc));
}

void Red3GetTenRewardWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("confirmBtn", confirmBtn);
    v.Field("rewardList", rewardList);
}

// Show and OnCreated both call this for the same payout, and the flag makes the second call do
// nothing. The balance is set silently so that the display changes only with Broadcast or at the
// end of the flight.
void Red3DrawPayout::TakeMoney() {
    if (moneyTaken || !reply) return;
    moneyTaken = true;
    if (GCNewLogin* login = Red3State::Login()) login->SetCurrentMoney(reply->currentMoney, false);
}

void Red3DrawPayout::GrantProps() {
    if (propsGranted || !reply) return;
    // Raised before the host is called, so a call that comes back here from AddProps can't grant
    // again.
    propsGranted = true;
    RedPacketListener* host = RedPacketGlobalConfig::GetRedPacketListener();
    if (!host) return;
    auto grant = [host](const auto& list) {
        if (!list) return;
        // A bonusType above 100 marks a prop whose id is the rest: type 103 calls AddProps with 3
        // and the clamped number. Types up to 100 are left to the balance, and a clamped number of
        // 0 or less is skipped.
        for (const SingleDrawTemplate& prize : *list)
            if (prize.bonusType > 100)
                if (int n = Red3State::ClampProps(prize.bonusNum); n > 0)
                    host->AddProps(prize.bonusType - 100, n);
    };
    grant(reply->FindResultAList());
    grant(reply->FindResultBList());
}

void Red3DrawPayout::Broadcast() {
    if (broadcast) return;
    broadcast = true;
    GCNewLogin::currMoneyChange.BroadCastEvent();
}

void Red3DrawPayout::PayUnseen() {
    TakeMoney();
    GrantProps();
    Broadcast();
}

// Looks through both lists in full, including prizes beyond the number of items the window can
// show.
bool Red3DrawPayout::HasRedPacket() const {
    if (!reply) return false;
    auto has = [](const auto& list) {
        return list && std::any_of(list->begin(), list->end(),
                                   [](const SingleDrawTemplate& p) { return p.bonusType == 1; });
    };
    return has(reply->FindResultAList()) || has(reply->FindResultBList());
}

void Red3GetTenRewardWindow::Show(std::shared_ptr<Red3DrawPayout> payout) {
    if (!payout) return;
    payout->TakeMoney();
    GameUIManager* windows = GameUIManager::GetInstance();
    // The window params carry only the reply, so the payout with its flags reaches OnCreated
    // through this static. That works only while OnCreated runs inside OpenUI, and it is cleared
    // right afterwards so that a later window can't pick it up.
    opening_ = payout;
    Red3GetTenRewardWindow* window =
        windows ? windows->OpenUI<Red3GetTenRewardWindow>({.gcRed3Lottery = payout->reply})
                : nullptr;
    opening_ = nullptr;
    // If no window came up, or it holds another payout, this draw is settled here; the flags skip
    // whatever is already done.
    if (!window || window->payout_ != payout) payout->PayUnseen();
}

void Red3GetTenRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    Red3GetTenRewardWindowCtrl* c = ctrl();
    vumo::uiframework::OnClick(c->confirmBtn, [] {
        if (GameUIManager* windows = GameUIManager::Peek())
            windows->CloseUI<Red3GetTenRewardWindow>();
    });
    // Items are gathered in child order, which decides which prize each one shows, and are hidden
    // until their turn.
    if (engine::GameObject* list = c->rewardList.Get())
        for (int i = 0; i < list->childCount(); ++i)
            if (engine::GameObject* child = list->GetChild(i))
                if (auto* item = child->GetComponent<Reward3Get100RewardItem>()) {
                    rewardItems_.emplace_back(item);
                    child->SetActive(false);
                }
}

void Red3GetTenRewardWindow::OnCreated() {
    // A window opened without Show finds no payout waiting and builds one from its params. With no
    // reply there either, the calls below do nothing.
    payout_ = opening_
                  ? opening_
                  : std::make_shared<Red3DrawPayout>(params() ? params()->gcRed3Lottery : nullptr);
    payout_->TakeMoney();
    payout_->GrantProps();
    if (Red3GetTenRewardWindowCtrl* c = ctrl())
        c->StartRoutine(Reveal(engine::Handle<Red3GetTenRewardWindow>(this)),
                        "Red3GetTenRewardWindow.Reveal");
}

// Static with a handle, because the coroutine may resume after the window has gone.
engine::Routine Red3GetTenRewardWindow::Reveal(engine::Handle<Red3GetTenRewardWindow> window) {
    Red3GetTenRewardWindow* w = window.Get();
    if (!w || !w->payout_ || !w->payout_->reply) co_return;
    const auto listA = w->payout_->reply->FindResultAList();
    const auto listB = w->payout_->reply->FindResultBList();
    w->isHaveRedPacket = false;
    // The number revealed is the smallest of the items and the lists present: 10 items with 10 A
    // prizes and 8 B prizes give 8. With neither list it is 0.
    size_t n = w->rewardItems_.size();
    if (listA) n = std::min(n, listA->size());
    if (listB) n = std::min(n, listB->size());
    if (!listA && !listB) n = 0;
    for (w->startNum = 0; size_t(w->startNum) < n;) {
        co_await engine::WaitSeconds{showRewardInterval};
        // The pointer from before the wait may be stale, so it is fetched again after each pause.
        w = window.Get();
        if (!w) co_return;
        const size_t i = size_t(w->startNum);
        Reward3Get100RewardItem* item = w->rewardItems_[i].Get();
        if (item) {
            item->gameObject().SetActive(true);
            if (listA) {
                item->Fill((*listA)[i]);
                if ((*listA)[i].bonusType == 1) w->isHaveRedPacket = true;
            }
            if (listB) {
                item->Fill((*listB)[i]);
                if ((*listB)[i].bonusType == 1) w->isHaveRedPacket = true;
            }
        }
        // Counts up even when the item is gone, so that the loop ends and each prize keeps its own
        // place.
        ++w->startNum;
    }
    if (Red3GetTenRewardWindowCtrl* c = w->ctrl())
        if (engine::GameObject* list = c->rewardList.Get()) {
            // A single prize is shown at double size; any other number sets the scale back to 1.
            const float scale = n == 1 ? 2.f : 1.f;
            list->transform().localScale = {scale, scale, 1};
        }
}

void Red3GetTenRewardWindow::OnClose() {
    WindowBase::OnClose();
    if (!payout_) return;
    // A cash prize not yet revealed is still paid: its flight ends with the balance broadcast.
    if (isHaveRedPacket || payout_->HasRedPacket()) {
        auto payout = payout_;
        if (RedPacketRedMoveManager* flight = RedPacketRedMoveManager::Instance()) {
            payout->broadcast = true;  // the flight's end broadcasts the balance
            flight->AddMoney(nullptr);
        } else {
            payout->Broadcast();
        }
    } else {
        // Nothing will fly, so the balance is announced at once.
        payout_->Broadcast();
    }
    if (params() && params()->closeAction) params()->closeAction();
}

}  // namespace vumo::cashRedPacket
