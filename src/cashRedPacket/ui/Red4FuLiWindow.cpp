/*
 * Fills the welfare window and books the experience its buttons earn. Level rows are cloned from
 * one hidden item, and each row decides for itself whether its tier can be withdrawn. The two
 * claim buttons send the same message with different ad types, one at once and the other after a
 * reward video; their replies update the login's counts and set up the manager's timers anew. A
 * points event starts a flight to the progress text, and its landing writes the new value to the
 * login. The reward window opened by the first claim offers a doubled claim for another video.
 */
#include "cashRedPacket/ui/Red4FuLiWindow.h"

#include <algorithm>

#include "ads/AdShowListener.h"
#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/CountData.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketUtils.h"
#include "cashRedPacket/core/RedPointCounts.h"
#include "cashRedPacket/core/WithdrawMessages.h"
#include "cashRedPacket/ui/Red4UiShared.h"
#include "cashRedPacket/ui/RedPacketRedMoveManager.h"
#include "cashRedPacket/ui/RedPacketSession.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using session::Login;
using session::Manager;
using session::Track;
using vumo::uiframework::GameUIManager;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;

namespace {
// True when the wait before the next claim still runs.
bool Waiting(const std::shared_ptr<CountData>& timer) {
    // A missing timer counts as no wait, so claims aren't blocked before one has been set up.
    return timer && !timer->isCountOver;
}
// The text of a claim button: its wait while claims are left and it runs, else the count left.
std::string ClaimText(int left, const std::shared_ptr<CountData>& timer) {
    // With 2 claims left and a running timer the button shows the countdown; with 0 left it shows
    // the count even if the timer still runs, because waiting would gain nothing.
    if (left > 0 && Waiting(timer)) return timer->countStr;
    return engine::Format("今日剩余{0}次", left);
}
// A count a reply carries; negative stands for "not given".
void TakeCount(int& into, int value) {
    // 0 is a real value and is stored: it means the claims are used up.
    if (value >= 0) into = value;
}
void TakeSeconds(int64_t& into, int64_t value) {
    if (value >= 0) into = value;
}
}  // namespace

// ---- Red4FuLiItem ----

void Red4FuLiItem::Reflect(engine::FieldVisitor& v) {
    v.Field("levelLimit", levelLimit);
    v.Field("cashBtn", cashBtn);
    v.Field("cashNum", cashNum);
    v.Field("RedPoint", RedPoint);
    v.Field("normalStateImg", normalStateImg);
    v.Field("haveCashStateImg", haveCashStateImg);
}

void Red4FuLiItem::Init(const DWelfareLevelTemplate& row) {
    dWelfareLevelTemplate = row;
    if (engine::Button* button = cashBtn.Get()) {
        // Init may run again on the same item; without this, one tap would then call OnCashClick
        // twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = engine::Handle<Red4FuLiItem>(this)] {
            if (Red4FuLiItem* item = self.Get()) item->OnCashClick();
        });
    }
    Refresh();
}

const NewCash1Template* Red4FuLiItem::CashTemplate() const {
    if (!GCInitModel::isLoadSuccess()) return nullptr;
    // The tier is found by its bonus amount, not by the level's id, and looked up afresh on each
    // call, so a row keeps no pointer to it between refreshes.
    return GCInitModel::gcInitModel().GetCashPageByNum(dWelfareLevelTemplate.bonusNum);
}

void Red4FuLiItem::Refresh() {
    GCNewLogin* login = Login();
    const NewCash1Template* tier = CashTemplate();
    // A level whose tier the cash page lacks has nothing to withdraw.
    gameObject().SetActive(tier != nullptr);
    if (!tier) return;
    SetText(levelLimit, std::to_string(dWelfareLevelTemplate.id));
    // A withdrawn tier is settled first: it changes the picture, drops the red point and skips the
    // level test.
    const bool cashed = login && login->checkCashIdList(tier->GetId());
    auto* image = cashBtn ? cashBtn->gameObject().GetComponent<engine::Image>() : nullptr;
    if (cashed) {
        SetText(cashNum, "已提现");
        if (image) image->sprite = haveCashStateImg;
        SetActive(RedPoint, false);
        return;
    }
    SetText(cashNum, engine::Str("提现", RedPacketUtils::GetMoneySHow(tier->cashAmount), "元"));
    if (image) image->sprite = normalStateImg;
    // The red point marks a tier that can be withdrawn now: for a row with id 5 it is off at
    // welfare level 4 and on from level 5.
    SetActive(RedPoint, login && login->welfareLevel >= dWelfareLevelTemplate.id);
}

void Red4FuLiItem::OnCashClick() {
    Track("Red4FuLiItemGetCashClick");
    GCNewLogin* login = Login();
    const NewCash1Template* tier = CashTemplate();
    // The checks run from the row's own state to the account's: tier present, not yet withdrawn,
    // level reached, and last the WeChat binding. A player is therefore asked to bind just when
    // the withdrawal could otherwise go ahead.
    if (!login || !tier) {
        engine::Log::Warning("Red4FuLiItem: the tier is missing from the cash page");
        return;
    }
    if (login->checkCashIdList(tier->GetId())) {
        RedPacketGlobalConfig::ShowTips("该档位已提现");
        return;
    }
    if (login->welfareLevel < dWelfareLevelTemplate.id) {
        RedPacketGlobalConfig::ShowTips(
            engine::Str("达到", dWelfareLevelTemplate.id, "等级后方可提现"));
        return;
    }
    if (!login->isBindWX()) {
        uiframework::Windows::Open("Red2BindWXWindow");
        return;
    }
    // The callback looks the window up by type instead of holding this item, so it refreshes
    // whichever welfare window is open when it runs, and does nothing if there is none.
    CGWechatCash::SendStaticMsg(tier->GetId(), [] {
        if (GameUIManager* windows = GameUIManager::Peek())
            if (Red4FuLiWindow* window = windows->GetUI<Red4FuLiWindow>()) window->RefreshData();
    });
}

// ---- Red4FuLiWindow ----

void Red4FuLiWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("topPlayerLevel", topPlayerLevel);
    v.Field("topProgressValue", topProgressValue);
    v.Field("topProgressText", topProgressText);
    v.Field("topProgressDesc1", topProgressDesc1);
    v.Field("topProgressDesc2", topProgressDesc2);
    v.Field("fuLiListItemClone", fuLiListItemClone);
    v.Field("fuLiListView", fuLiListView);
    v.Field("closeBtn", closeBtn);
    v.Field("getOneBtn", getOneBtn);
    v.Field("getOneRemainText", getOneRemainText);
    v.Field("watchAdBtn", watchAdBtn);
    v.Field("watchAdRemainText", watchAdRemainText);
}

// Row n - 1 belongs to level n. With 5 rows, level 5 reads rows[4], while levels 0 and 6 are out
// of range and give 0. A negative value in the table also becomes 0, so callers can take 0 as no
// further target.
int Red4FuLiWindow::NextLevelExp(int welfareLevel) {
    if (!GCInitModel::isLoadSuccess()) return 0;
    const auto& rows = GCInitModel::gcInitModel().welfareLevelInfo;
    if (welfareLevel < 1 || size_t(welfareLevel) > rows.size()) return 0;
    return std::max(0, rows[size_t(welfareLevel - 1)].nextLevelExp);
}

void Red4FuLiWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    red4ui::HideNative();
    Track("OpenRed4FuLiWindow");
    Red4FuLiWindowCtrl* c = ctrl();
    // The listeners below capture a handle, not this, because a tap, an event or a reply may come
    // after the window is destroyed.
    engine::Handle<Red4FuLiWindow> self(this);
    c->getOneBtn->onClick.AddListener([self] {
        if (Red4FuLiWindow* w = self.Get()) w->OnGetOneClick();
    });
    c->watchAdBtn->onClick.AddListener([self] {
        if (Red4FuLiWindow* w = self.Get()) w->OnWatchAdClick();
    });
    c->closeBtn->onClick.AddListener([self] {
        if (Red4FuLiWindow* w = self.Get()) w->CloseWindow();
    });
    engine::GameObject* clone = c->fuLiListItemClone.Get();
    // The item serves as the pattern for the rows and must not show as a row itself.
    if (clone) clone->SetActive(false);
    red4FuLiItems.clear();
    if (clone && GCInitModel::isLoadSuccess()) {
        engine::GameObject* parent = clone->parent();
        for (const DWelfareLevelTemplate& row : GCInitModel::gcInitModel().welfareLevelInfo) {
            // A bonus of -1 marks a level without a withdrawal, which gets no row. The list can
            // therefore be shorter than the level table, and a row's position doesn't give its
            // level.
            if (row.bonusNum == -1) continue;
            engine::GameObject* copy = engine::Layout::Clone(*clone, parent);
            if (!copy) continue;
            // The copy is made from a hidden pattern, so it is switched on here. Init then
            // refreshes it, and hides it again if the cash page has no such tier.
            copy->SetActive(true);
            if (auto* item = copy->GetComponent<Red4FuLiItem>()) {
                item->Init(row);
                red4FuLiItems.emplace_back(item);
            }
        }
    }
    connections_.push_back(GCNewLogin::WelfareExpChange.Subscribe([self] {
        if (Red4FuLiWindow* w = self.Get()) w->RefreshData();
    }));
    connections_.push_back(GCNewLogin::WelfareExpMoveChange.Subscribe([self](int value) {
        if (Red4FuLiWindow* w = self.Get()) w->ShowMoveManager(value);
    }));
    connections_.push_back(GlobalRedPacketManager::countEvent.Subscribe([self](const CountData& t) {
        if (Red4FuLiWindow* w = self.Get()) w->RefreshCountData(t);
    }));
    if (RedPointCounts::Get(Red2RedPointType::Red4TenSign) > 0)
        engine::DoScale(c->watchAdBtn->gameObject().transform(), 1.1f, 1.2f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::Linear);
}

void Red4FuLiWindow::CloseWindow() {
    if (GameUIManager* windows = GameUIManager::Peek())
        if (windows->GetUI<Red4FuLiWindow>() == this) windows->CloseUI<Red4FuLiWindow>();
}

void Red4FuLiWindow::RefreshData() {
    Red4FuLiWindowCtrl* c = ctrl();
    GCNewLogin* login = Login();
    if (!c || !login) return;
    // NextLevelExp gives 0 when there is no next target, and the lines below have to cope with
    // that.
    const int exp = login->welfareExp;
    const int next = NextLevelExp(login->welfareLevel);
    SetText(c->topPlayerLevel, std::to_string(login->welfareLevel));
    SetText(c->topProgressText, engine::Str(exp, "/", next));
    // 30 of 100 points fills 0.3 of the bar and 120 of 100 is held at 1. With no target the bar is
    // full, which also avoids a division by zero.
    if (engine::Image* bar = c->topProgressValue.Get())
        bar->fillAmount = next > 0 ? std::clamp(float(exp) / float(next), 0.f, 1.f) : 1.f;
    SetText(c->topProgressDesc1, engine::Str("收集", next));
    // Held at 0, so points beyond the target don't show a negative remainder.
    SetText(c->topProgressDesc2, engine::Str("即可升级,还差", std::max(0, next - exp)));
    RefreshGetOneText();
    RefreshWatchAdText();
    for (auto& handle : red4FuLiItems)
        if (Red4FuLiItem* item = handle.Get()) item->Refresh();
}

void Red4FuLiWindow::RefreshGetOneText() {
    GCNewLogin* login = Login();
    GlobalRedPacketManager* manager = Manager();
    if (!ctrl() || !login || !manager) return;
    SetText(ctrl()->getOneRemainText, ClaimText(login->surplusCanMultipleWelfareAdCount,
                                                manager->Red4CanMultipleWelfareTimeData));
}

void Red4FuLiWindow::RefreshWatchAdText() {
    GCNewLogin* login = Login();
    GlobalRedPacketManager* manager = Manager();
    if (!ctrl() || !login || !manager) return;
    SetText(ctrl()->watchAdRemainText, ClaimText(login->surplusNoMultipleWelfareAdCount,
                                                 manager->Red4NoMultipleWelfareTimeData));
}

// A timer event rewrites just the text it belongs to, without a refresh of the whole list.
void Red4FuLiWindow::RefreshCountData(const CountData& timer) {
    if (timer.countType == CountType::Red4NoMultiWelfare) RefreshWatchAdText();
    if (timer.countType == CountType::Red4CanMultiWelfare) RefreshGetOneText();
}

void Red4FuLiWindow::OnGetOneClick() {
    GCNewLogin* login = Login();
    GlobalRedPacketManager* manager = Manager();
    if (!login || !manager) return;
    // Tested before the wait, so that a player with no claims left isn't told to wait for a timer
    // that would bring nothing.
    if (login->surplusCanMultipleWelfareAdCount <= 0) {
        RedPacketGlobalConfig::ShowTips("今日次数已用尽");
        return;
    }
    if (Waiting(manager->Red4CanMultipleWelfareTimeData)) {
        RedPacketGlobalConfig::ShowTips("请等待倒计时结束后再试");
        return;
    }
    // One flag covers both claim buttons, so a claim from either holds back the other until its
    // reply or an error.
    if (isSendMsg) return;
    isSendMsg = true;
    engine::Handle<Red4FuLiWindow> self(this);
    // No video is involved here, so the price sent is 0.
    CGADCount::SendStaticMessage(0, true, 0, kGetOneAdType, [self](GCADCount& reply) {
        if (Red4FuLiWindow* w = self.Get()) w->ReceiveGetOne(reply);
    });
    // An error has to clear the flag as well, or both buttons would stay dead until the window is
    // opened again.
    if (auto sent = CGADCount::lastMessage)
        sent->OnError([self] {
            if (Red4FuLiWindow* w = self.Get()) w->isSendMsg = false;
        });
}

void Red4FuLiWindow::ReceiveGetOne(GCADCount& reply) {
    // Cleared before the type check, so an unexpected reply still frees the buttons.
    isSendMsg = false;
    if (reply.adType != kGetOneAdType) return;
    GCNewLogin* login = Login();
    GlobalRedPacketManager* manager = Manager();
    if (!login || !manager) return;
    // Without a multiplied amount there is nothing more to offer, and just the counts and the wait
    // below are taken over.
    if (reply.multipleExp > 0)
        uiframework::Windows::Open(
            "Red4FuliRewardWindow",
            Red4FuliRewardParams{.showExp = reply.exp, .doubleExp = reply.multipleExp});
    TakeCount(login->surplusCanMultipleWelfareAdCount, reply.surplusCanMultipleWelfareAdCount);
    TakeSeconds(login->surplusCanMultipleWelfareTime, reply.surplusCanMultipleWelfareTime);
    // The timer is set up before the text is written, because ClaimText picks between countdown
    // and count by looking at it.
    manager->InitRed4CanMultipleWelfareTimeData();
    RefreshGetOneText();
}

void Red4FuLiWindow::OnWatchAdClick() {
    GCNewLogin* login = Login();
    GlobalRedPacketManager* manager = Manager();
    if (!login || !manager) return;
    if (login->surplusNoMultipleWelfareAdCount <= 0) {
        RedPacketGlobalConfig::ShowTips("今日次数已用尽");
        return;
    }
    if (Waiting(manager->Red4NoMultipleWelfareTimeData)) {
        RedPacketGlobalConfig::ShowTips("请等待倒计时结束后再试");
        return;
    }
    // A video watched while a claim is on the wire would be lost: none starts meanwhile.
    if (isSendMsg) return;
    // Tested after the count, the wait and the pending claim, so the tip about the video appears
    // just when the claim itself would be allowed.
    if (!red4ui::RewardVideoReady()) {
        RedPacketGlobalConfig::ShowTips("视频还没准备好,请稍后重试");
        return;
    }
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    engine::Handle<Red4FuLiWindow> self(this);
    listener->onCloseListener = [self](const std::string&, double price) {
        Red4FuLiWindow* w = self.Get();
        // A window closed during the video doesn't cancel the claim: the request still goes out,
        // and only the flag and the reply handling are skipped. With the window open, a claim
        // already pending stops this one.
        if (w) {
            if (w->isSendMsg) return;
            w->isSendMsg = true;
        }
        CGADCount::SendStaticMessage(price, true, 0, kWatchAdType, [self](GCADCount& reply) {
            if (Red4FuLiWindow* open = self.Get()) open->ReceiveWatchAd(reply);
        });
        if (auto sent = CGADCount::lastMessage)
            sent->OnError([self] {
                if (Red4FuLiWindow* open = self.Get()) open->isSendMsg = false;
            });
    };
    red4ui::ShowRewardVideo("Red4FuliWatchClick", std::move(listener));
}

// Mirrors ReceiveGetOne for the other ad type, but opens no reward window.
void Red4FuLiWindow::ReceiveWatchAd(GCADCount& reply) {
    isSendMsg = false;
    if (reply.adType != kWatchAdType) return;
    GCNewLogin* login = Login();
    GlobalRedPacketManager* manager = Manager();
    if (!login || !manager) return;
    TakeCount(login->surplusNoMultipleWelfareAdCount, reply.surplusNoMultipleWelfareAdCount);
    TakeSeconds(login->surplusNoMultipleWelfareTime, reply.surplusNoMultipleWelfareTime);
    manager->InitRed4NoMultipleWelfareTimeData();
    RefreshWatchAdText();
}

// moveManagerState is 1 while points fly and 2 once they are booked. If a second event arrives in
// flight, endExpValue is replaced: with 40 and then 60, the first landing books 60 and the second
// finds state 2 and does nothing.
void Red4FuLiWindow::ShowMoveManager(int expValue) {
    endExpValue = expValue;
    moveManagerState = 1;
    RedPacketRedMoveManager* flight = RedPacketRedMoveManager::Instance();
    engine::Text* target = ctrl() ? ctrl()->topProgressText.Get() : nullptr;
    // With no flight manager or no text to fly to, the value is booked at once, so it doesn't
    // depend on the animation.
    if (!flight || !target) {
        FinishMove();
        return;
    }
    engine::Handle<Red4FuLiWindow> self(this);
    flight->Move(
        flight->GetStartPos(), &target->gameObject().transform(),
        [self] {
            if (Red4FuLiWindow* w = self.Get(); w && w->moveManagerState == 1) w->FinishMove();
        },
        RedPacketMoveType::FuLi);
}

void Red4FuLiWindow::FinishMove() {
    // Set before the value is booked, so that a landing reported later, or a close in the
    // meantime, doesn't book it again.
    moveManagerState = 2;
    if (GCNewLogin* login = Login()) login->SetWelfareExp(endExpValue, true);
}

void Red4FuLiWindow::OnClose() {
    WindowBase::OnClose();
    connections_.clear();
    // Points still flying are set now, so the welfare badge and the other screens see them.
    if (moveManagerState == 1) FinishMove();
}

// ---- Red4FuliRewardWindow ----

void Red4FuliRewardWindowCtrl::Reflect(engine::FieldVisitor& v) {
    UICtrlBase::Reflect(v);
    v.Field("currShowNum", currShowNum);
    v.Field("doubleShowNum", doubleShowNum);
    v.Field("doubleGetBtn", doubleGetBtn);
    v.Field("closeBtn", closeBtn);
}

void Red4FuliRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    engine::Handle<Red4FuliRewardWindow> self(this);
    ctrl()->closeBtn->onClick.AddListener([self] {
        if (Red4FuliRewardWindow* w = self.Get()) w->CloseWindow();
    });
    ctrl()->doubleGetBtn->onClick.AddListener([self] {
        if (Red4FuliRewardWindow* w = self.Get()) w->OnDoubleClick();
    });
}

void Red4FuliRewardWindow::OnCreated() {
    const Red4FuliRewardParams* p = params();
    // Opened without parameters, the window keeps the texts it was loaded with.
    if (!p || !ctrl()) return;
    SetText(ctrl()->currShowNum, engine::Str("+", p->showExp));
    SetText(ctrl()->doubleShowNum, engine::Str("领取", p->doubleExp));
}

void Red4FuliRewardWindow::CloseWindow() {
    if (GameUIManager* windows = GameUIManager::Peek())
        if (windows->GetUI<Red4FuliRewardWindow>() == this)
            windows->CloseUI<Red4FuliRewardWindow>();
}

void Red4FuliRewardWindow::OnDoubleClick() {
    // This flag belongs to the reward window alone; the welfare window's claims have their own.
    if (isSendMsg) return;
    if (!red4ui::RewardVideoReady()) {
        RedPacketGlobalConfig::ShowTips("广告还未准备好,请稍后再试");
        return;
    }
    auto listener = std::make_shared<VumoGames::ad::AdShowListener>();
    engine::Handle<Red4FuliRewardWindow> self(this);
    listener->onCloseListener = [self](const std::string&, double price) {
        Red4FuliRewardWindow* w = self.Get();
        // As with the watch claim, a video that ends after the window is gone still sends its
        // request.
        if (w) {
            if (w->isSendMsg) return;
            w->isSendMsg = true;
        }
        CGADCount::SendStaticMessage(price, true, 0, Red4FuLiWindow::kDoubleAdType,
                                     [self](GCADCount& reply) {
                                         Red4FuliRewardWindow* open = self.Get();
                                         if (!open) return;
                                         // Cleared whatever the reply's type. A reply of the
                                         // doubling type closes the window; with another type it
                                         // stays open and the button works again.
                                         open->isSendMsg = false;
                                         if (reply.adType == Red4FuLiWindow::kDoubleAdType)
                                             open->CloseWindow();
                                     });
        if (auto sent = CGADCount::lastMessage)
            sent->OnError([self] {
                // After an error the window stays open with the button freed, so the player can
                // try once more.
                if (Red4FuliRewardWindow* open = self.Get()) open->isSendMsg = false;
            });
    };
    red4ui::ShowRewardVideo("Red4FuliDoubleClick", std::move(listener));
}

}  // namespace vumo::cashRedPacket
