/*
 * Runs the withdraw window: it lists the tiers, explains what the chosen one still lacks and sends
 * the withdrawal request. OnLoadSuccess wires the buttons, collects the tier items and subscribes
 * to events, while RefreshData redraws the window and replays the two offer timers. A tier click
 * reaches OnClickWithDrawItem, which stores the choice in lastChose_ and calls
 * RefreshExplainPlane; that writes the item's cashTips. OnGetCashBtnClick sends a request only
 * when cashTips is empty, so the explanation must be up to date for the chosen tier by then.
 */
#include "cashRedPacket/ui/Red2WithdrawWindow.h"

#include <algorithm>
#include <map>
#include <memory>

#include "ads/AdManager.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GCInitModel.h"
#include "cashRedPacket/core/GCNewLogin.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketListener.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "cashRedPacket/core/WithdrawMessages.h"
#include "cashRedPacket/ui/RedPacketSession.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"
#include "framework/config/RedPacketConfig.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {

using session::Login;
using vumo::uiframework::OnClick;
using vumo::uiframework::SetActive;
using vumo::uiframework::SetText;
namespace Windows = vumo::uiframework::Windows;

namespace {

constexpr engine::Color kGreen = engine::Color::Rgba8(0x43, 0xA0, 0x47);
constexpr engine::Color kGrey = engine::Color::Rgba8(0x9E, 0x9E, 0x9E);

std::string Red(int value) {
    return engine::Str("<color=#FF0000>", value, "</color>");
}

void Track(const std::string& name, const std::map<std::string, std::string>& params = {}) {
    // Without a manager nothing is tracked. An empty map is passed on as a null pointer.
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->DataTracking(name, params.empty() ? nullptr : &params);
}

void OpenTips(const std::string& text) {
    Windows::Open("Red2TipsWindow", Red2TipsWindowParameterBase{.desc = text});
}

// The fill of a timed offer: the share of its window already gone.
float OfferFill(double remainSeconds, int exchangeMinutes) {
    // With 30 minutes the window is 1800 seconds; when 450 remain, the fill is 1350 / 1800 = 0.75.
    // The clamp covers a remainder below zero or longer than the window.
    double window = double(exchangeMinutes) * 60.0;
    // A length of zero would divide by zero and a negative one would flip the sign, so the bar
    // stays empty.
    if (window <= 0) return 0.f;
    return float(std::clamp((window - remainSeconds) / window, 0.0, 1.0));
}

// One strategy-"D" condition: its text, and the tip while its counter is short of the value.
struct DCondition {
    std::string text, tip;
};

// Picks the wording and the login counter by type. For type 2 with value 5 and a counter of 3, the
// text shows 3/5 and the tip asks for 2 more; once the counter reaches 5 the tip is empty.
DCondition DescribeDCondition(int type, int value, const GCNewLogin& login) {
    const char* word = nullptr;
    const char* unit = "";
    const char* tipHead = "";
    const char* tipTail = "";
    int counter = 0;
    switch (type) {
        case 1:
            word = "累计获得红包", counter = login.totalPassCount;
            tipHead = "再获得", tipTail = "个红包后可提现";
            break;
        case 2:
            word = "观看视频", unit = "次", counter = login.cashAdCount;
            tipHead = "再观看", tipTail = "次视频后可提现";
            break;
        case 3:
            word = "连续登录", unit = "天", counter = login.cumulateLoginDays;
            tipHead = "再连续登录", tipTail = "天后可提现";
            break;
        case 4:
            word = "累计登录", unit = "天", counter = login.totalLoginDays;
            tipHead = "再登录", tipTail = "天后可提现";
            break;
        default:
            // An unlisted type gives two empty strings, which ExplainTier treats as no condition.
            return {};
    }
    DCondition c;
    c.text = engine::Str(word, "<color=#FF0000>", counter, "/", value, "</color>", unit);
    if (counter < value) c.tip = engine::Str(tipHead, value - counter, tipTail);
    return c;
}

}  // namespace

void Red2WithdrawWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    using VumoGames::ad::AdManager;
    if (AdManager::IsInstantiated()) {
        AdManager* ads = AdManager::Instance();
        if (ads->isShowBanner) {
            // Remembered so that OnClose brings the banner back only if this window hid it.
            isHideBanner = true;
            ads->hideBanner();
        }
        if (ads->isShowingNative) ads->hideNative();
    }
    Red2WithdrawWindowCtrl* c = ctrl();
    bool haveGold = RedPacketGlobalConfig::HaveGold();
    SetActive(c->onlyMoneyObj, !haveGold);
    SetActive(c->MoneyAndGoldObj, haveGold);
    SetText(c->convertTipsText, engine::Str(RedPacketGlobalConfig::moneyToGoldRate, "金币=1元"));
    // Without a listener there is no config to ask, and the player info button stays hidden.
    bool showPlayerInfo =
        RedPacketGlobalConfig::redPacketListener &&
        RedPacketGlobalConfig::redPacketListener->GetRedPacketConfig().isShowPlayerInfo;
    SetActive(c->playerInfoBtn, showPlayerInfo);

    OnClick(c->convertBtn, [] { Windows::Open("Red2ConvertGoldWindow"); });
    OnClick(c->playerInfoBtn, [] { Windows::Open("Red3PlayerInfoWindow"); });
    OnClick(c->backBtn, this, &Red2WithdrawWindow::CloseWindow);
    OnClick(c->bindWXBtn, [] { Windows::Open("Red2BindWXWindow"); });
    OnClick(c->cashRecordBtn, [] {
        Track("cashRecordClick");
        Windows::Open("Red2CashRecordWindow");
    });
    OnClick(c->lotteryBtn, [] {
        Track("cashLotteryBtnClick");
        if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
            manager->haveExchangeCashState = 0;
        Windows::Open("Red2ChanceLotteryWindow", Red2ChanceLotteryParams{.type = 1});
    });
    OnClick(c->chanceBtn, [] {
        Track("cashChanceBtnClick");
        OpenTips("抱歉，您的余额不足，多多做任务积攒现金吧~");
    });
    OnClick(c->getCashBtn, this, &Red2WithdrawWindow::OnGetCashBtnClick);

    // The items are collected once, here. RefreshCashList only fills, shows and hides them, so the
    // number of buttons under the list limits how many tiers can appear.
    _withdrawItems.clear();
    if (engine::GameObject* list = c->getCashList.Get())
        for (Red2WithdrawItem* item : list->GetComponentsInChildren<Red2WithdrawItem>(true))
            _withdrawItems.emplace_back(item);

    // The connections are kept in subscriptions_ so that OnClose can drop them all together.
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        subscriptions_.push_back(
            manager->playerHeadIconChange.Subscribe(this, &Red2WithdrawWindow::RefreshPlane));
    subscriptions_.push_back(
        GCNewLogin::currMoneyChange.Subscribe(this, &Red2WithdrawWindow::RefreshMoney));
    subscriptions_.push_back(
        GCNewLogin::currGoldChange.Subscribe(this, &Red2WithdrawWindow::RefreshGold));
    subscriptions_.push_back(GlobalRedPacketManager::countEvent.Subscribe(
        this, &Red2WithdrawWindow::RefreshCashChanceTime));
}

void Red2WithdrawWindow::RefreshData() {
    // This has to come before the timers: RefreshSubPlane hides both offer panels, and the timer
    // calls below show them again where time remains.
    RefreshPlane();
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager) return;
    if (manager->cashChanceData) {
        // The type is stamped on a copy, because RefreshCashChanceTime branches on countType and
        // the manager's own record should stay unchanged.
        CountData timer = *manager->cashChanceData;
        timer.countType = CountType::CashChance;
        RefreshCashChanceTime(timer);
    }
    if (manager->cashLotteryData) {
        CountData timer = *manager->cashLotteryData;
        timer.countType = CountType::CashLottery;
        RefreshCashChanceTime(timer);
    }
}

void Red2WithdrawWindow::OnClose() {
    WindowBase::OnClose();
    using VumoGames::ad::AdManager;
    if (isHideBanner && AdManager::IsInstantiated()) AdManager::Instance()->showBannerAd();
    // Reset so that another close shows no banner unless a new load has hidden one.
    isHideBanner = false;
    subscriptions_.clear();
}

// Order matters at the end: RefreshCashList runs Init on the items, which empties cashTips, and
// RefreshExplainPlane afterwards works out the tip for the chosen tier again. Swapped, an unmet
// requirement would be lost and the withdraw button would send the request.
void Red2WithdrawWindow::RefreshPlane() {
    RefreshMoney();
    RefreshGold();
    RefreshHeadIcon();
    RefreshCashList();
    RefreshSubPlane();
    RefreshExplainPlane();
}

void Red2WithdrawWindow::RefreshMoney() {
    const GCNewLogin* login = Login();
    if (!login || !ctrl()) return;
    std::string text = "<size=66>￥</size>" + login->GetCurrentMoney();
    // Both labels are kept current, whichever of the two balance layouts OnLoadSuccess made
    // active.
    SetText(ctrl()->balanceText, text);
    SetText(ctrl()->moneyBalanceText, text);
}

void Red2WithdrawWindow::RefreshGold() {
    const GCNewLogin* login = Login();
    if (!login || !ctrl()) return;
    SetText(ctrl()->goldBalanceText, std::to_string(login->currentGold));
}

void Red2WithdrawWindow::RefreshHeadIcon() {
    const GCNewLogin* login = Login();
    Red2WithdrawWindowCtrl* c = ctrl();
    if (!c) return;
    // Hidden until the callback delivers a sprite, so an unbound account or a missing picture
    // shows no icon.
    SetActive(c->cashWXIcon, false);
    bool bound = login && login->isBindWX();
    // Bound means no bind button, whether or not the head picture ever arrives.
    SetActive(c->bindWXBtn, !bound);
    if (!bound) return;
    // The nickname is free text; escaping makes any markup in it appear as plain characters.
    SetText(c->cashWXName, engine::TextLayout::EscapeMarkup(login->nickName));
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager) return;
    engine::Handle<Red2WithdrawWindow> self(this);
    manager->RefreshHeadIcon([self](std::shared_ptr<engine::Sprite> sprite) {
        Red2WithdrawWindow* window = self.Get();
        // The picture may arrive after the window or its controls are gone, or be null; in each
        // case the icon stays untouched.
        if (!window || !window->ctrl() || !sprite) return;
        if (engine::Image* icon = window->ctrl()->cashWXIcon.Get()) {
            icon->SetSprite(sprite);
            icon->gameObject().SetActive(true);
        }
    });
}

void Red2WithdrawWindow::RefreshCashList() {
    if (!GCInitModel::isLoadSuccess()) return;
    std::vector<NewCash1Template>& page = GCInitModel::gcInitModel().GetCashPage();
    // Handles of destroyed items go first, because the loops below use the result of Get() without
    // a null check.
    std::erase_if(_withdrawItems, [](const engine::Handle<Red2WithdrawItem>& h) { return !h; });
    size_t used = 0;
    engine::Handle<Red2WithdrawWindow> self(this);
    auto onClick = [self](Red2WithdrawItem* item) {
        if (Red2WithdrawWindow* window = self.Get()) window->OnClickWithDrawItem(item);
    };
    // Buttons are handed out in order, while i remains the index in the full page with hidden
    // tiers counted. If page entry 1 is hidden, the second button gets index 2. That index becomes
    // the item's id, which is later compared with canCashList.
    for (size_t i = 0; i < page.size() && used < _withdrawItems.size(); ++i) {
        if (!page[i].isShowInWithdrawWindow()) continue;
        Red2WithdrawItem* item = _withdrawItems[used++].Get();
        // A page that grew since the last refresh shows the buttons it hid then.
        item->gameObject().SetActive(true);
        item->Init(int(i), 0, onClick);
        // A refresh keeps the player's choice highlighted.
        item->SetChoseState(item == lastChose_.Get());
    }
    for (size_t i = used; i < _withdrawItems.size(); ++i) {
        Red2WithdrawItem* item = _withdrawItems[i].Get();
        // A chosen button that no longer has a tier loses the choice; otherwise the withdraw
        // button would still act on a hidden item.
        if (item == lastChose_.Get()) lastChose_ = {};
        item->SetChoseState(false);
        item->gameObject().SetActive(false);
    }
}

void Red2WithdrawWindow::RefreshSubPlane() {
    Red2WithdrawWindowCtrl* c = ctrl();
    const GCNewLogin* login = Login();
    if (!c) return;
    SetActive(c->lotteryPlane, false);
    SetActive(c->chancePlane, false);
    // The lottery panel needs at least one draw left. The chance panel is not shown from here at
    // all; only RefreshCashChanceTime turns it on.
    if (!login || login->surplusCashDrawTime <= 0) return;
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->InitCashLotteryData();
    SetActive(c->lotteryPlane, true);
    CheckLotteryPlaneGuide();
}

// Takes one timer update for either offer, from countEvent or from RefreshData, and lets countType
// decide which panel changes. Both bars use exchangeCashTime, in minutes, as their full length,
// and a panel goes away once remainSeconds is zero or less.
void Red2WithdrawWindow::RefreshCashChanceTime(const CountData& timer) {
    Red2WithdrawWindowCtrl* c = ctrl();
    const GCNewLogin* login = Login();
    if (!c || !login) return;
    if (timer.countType == CountType::CashLottery) {
        SetText(c->cashLotteryBtnDesc, "抽取金额");
        SetText(c->cashLotteryDesc, "本次提现机会即将消失,剩余:" + timer.countStr);
        if (engine::Image* fill = c->cashLotteryValue.Get())
            fill->fillAmount = OfferFill(timer.remainSeconds, login->exchangeCashTime);
        if (timer.remainSeconds <= 0) {
            engine::Log::Info("提现机会消失");
            SetActive(c->lotteryPlane, false);
        } else {
            SetActive(c->lotteryPlane, true);
            CheckLotteryPlaneGuide();
        }
    } else if (timer.countType == CountType::CashChance && login->cashChanceData) {
        // The amount comes from the login record, so a CashChance update without cashChanceData
        // changes nothing.
        SetText(c->cashChanceBtnDesc, "提现");
        SetText(c->cashChanceDesc, engine::Format("可提现{0:F2}元，{1}后消失",
                                                  login->cashChanceData->count, timer.countStr));
        if (engine::Image* fill = c->cashChanceValue.Get())
            fill->fillAmount = OfferFill(timer.remainSeconds, login->exchangeCashTime);
        if (timer.remainSeconds <= 0) engine::Log::Info("提现金额归零");
        SetActive(c->chancePlane, timer.remainSeconds > 0);
    }
}

void Red2WithdrawWindow::CheckLotteryPlaneGuide() {
    const GCNewLogin* login = Login();
    if (!ctrl()) return;
    // The hand is hidden only when a login record exists and its draw count is exactly 1; with no
    // record it is shown.
    SetActive(ctrl()->lotteryPlaneGuideHand, !login || login->totalCashDrawCount != 1);
}

void Red2WithdrawWindow::OnClickWithDrawItem(Red2WithdrawItem* item) {
    if (!item || !ctrl()) return;
    // The old highlight is removed before the new one is set, so tapping the same tier twice
    // leaves it highlighted.
    if (Red2WithdrawItem* previous = lastChose_.Get()) previous->SetChoseState(false);
    lastChose_ = engine::Handle<Red2WithdrawItem>(item);
    item->SetChoseState(true);
    SetActive(ctrl()->GetCashHandClickEffect, item->isShowGuide);
    RefreshExplainPlane();
}

// Fills and shows the requirement text only; explainPlane is switched separately by ExplainTier
// and RefreshExplainPlane.
void Red2WithdrawWindow::ShowRequirement(const std::string& title, const std::string& text) {
    Red2WithdrawWindowCtrl* c = ctrl();
    SetActive(c->newbieExplainPlane, true);
    SetText(c->newbieExplainTitle, title);
    SetText(c->newbieExplainDesc, text);
}

// Shows the clock-in progress towards goal and leaves a tip on the item while days are missing.
// With goal 7 and cumulateClock 3 the bar stands at 3/7, the tip is formatted with 7 and 4, and
// the state is grey.
void Red2WithdrawWindow::ShowClockIn(Red2WithdrawItem& item, const GCNewLogin& login, int goal) {
    Red2WithdrawWindowCtrl* c = ctrl();
    SetActive(c->dakaExplainPlane, true);
    SetText(c->dakaExplainTitle,
            engine::Str("已打卡", Red(login.cumulateClock), "天,连续打卡", goal, "天可提现"));
    // A goal of zero or less counts as reached, which gives a full bar and avoids the division.
    if (engine::Image* fill = c->dakaExplainProgressValue.Get())
        fill->fillAmount =
            goal > 0 ? std::clamp(float(login.cumulateClock) / float(goal), 0.f, 1.f) : 1.f;
    SetText(c->dakaExplainProgressDesc, engine::Str("打卡", Red(login.cumulateClock), "/", goal));
    // Today's progress is counted apart from the total days. With 5 needed and 3 done, missing is
    // 2; below 1 the day is complete. This line of text has no influence on cashTips.
    int missing = login.perClockNeedPass - login.GetTodayClockCount();
    SetText(c->dakaExplainDesc, missing < 1 ? std::string("今日已打卡成功")
                                            : engine::Format(RedPacketGlobalConfig::CashDaKaTips01,
                                                             login.perClockNeedPass, missing));
    bool done = login.cumulateClock >= goal;
    if (!done)
        item.cashTips =
            engine::Format(RedPacketGlobalConfig::CashDaKaTips02, goal, goal - login.cumulateClock);
    SetText(c->dakaExplainStateDesc, done ? "已完成" : "未完成");
    if (engine::Image* state = c->dakaExplainStateBg.Get()) state->color = done ? kGreen : kGrey;
}

// Chooses the explanation by strategy and tier condition, and writes cashTips when something is
// missing. The caller must already have emptied cashTips and hidden the clock-in and requirement
// panels, since branches that do not apply leave them alone. The tip is not final:
// RefreshExplainPlane may replace it because of the balance or the tier order.
void Red2WithdrawWindow::ExplainTier(Red2WithdrawItem& item, const GCNewLogin& login) {
    Red2WithdrawWindowCtrl* c = ctrl();
    const NewCash1Template& t = item.newCash1Template;
    GCInitModel& tables = GCInitModel::gcInitModel();
    std::string strategy = CGBase::UserStrategy();
    std::string title = item.AmountDesc() + "提现说明:";
    // Gives two lines, the required number from needClock and the player's totalPassCount, both in
    // red.
    auto passLines = [&] {
        return engine::Format(RedPacketGlobalConfig::CashNewbieTips01, Red(t.needClock)) + "\n" +
               engine::Format(RedPacketGlobalConfig::CashNewbieTips02, Red(login.totalPassCount));
    };
    if (strategy == GCRegister::NEW_USER) {
        if (t.cashType == 3) {
            // With too little money nothing is explained here, because the caller then sets the
            // balance tip.
            if (login.currentMoney >= t.cashAmount) {
                ShowRequirement(title, passLines());
                if (login.totalPassCount < t.needClock)
                    item.cashTips =
                        engine::Format(RedPacketGlobalConfig::CashNewbieTips01, t.needClock) +
                        engine::Format(RedPacketGlobalConfig::CashNewbieTips03,
                                       t.needClock - login.totalPassCount);
            }
        } else if (t.cashType == 2) {
            ShowClockIn(item, login, t.needClock);
        } else if (t.cashType == 1 && t.needClock >= 1) {
            ShowRequirement(title, "新手专享," + passLines());
            // Whether a tip is set depends on needPassCount of the first cashChance entry, while
            // needClock only fills the wording. If that entry asks for 10 and the player has 7,
            // the tip counts 3 more; with an empty table there is no tip.
            if (!tables.cashChance.empty() &&
                login.totalPassCount < tables.cashChance.front().needPassCount)
                item.cashTips =
                    engine::Format(RedPacketGlobalConfig::CashNewbieTips04, t.needClock) + "\n" +
                    engine::Format(RedPacketGlobalConfig::CashNewbieTips03,
                                   tables.cashChance.front().needPassCount - login.totalPassCount);
        }
    } else if (strategy == GCRegister::C_USER) {
        if (t.conditionType0 == 4) {
            if (login.currentMoney >= t.cashAmount) {
                std::string text;
                if (t.conditionValue0 == 2) {
                    // An id in the clock cash list leaves cashTips empty, which lets the
                    // withdrawal go ahead; otherwise the same text is shown and kept as the tip.
                    if (login.checkClockCashIdList(t.GetId())) {
                        text = "可立即提现";
                    } else {
                        text = "明日登录,立即提现";
                        item.cashTips = text;
                    }
                } else {
                    text = engine::Str(t.conditionValue0, "日登录后可提现");
                    item.cashTips = text;
                }
                ShowRequirement(title, text);
            }
        } else if (t.conditionType0 == 2) {
            ShowClockIn(item, login, t.conditionValue0);
        }
    } else if (strategy == GCRegister::D_USER) {
        SetActive(c->explainPlane, true);
        DCondition first = DescribeDCondition(t.conditionType0, t.conditionValue0, login);
        DCondition second = DescribeDCondition(t.conditionType1, t.conditionValue1, login);
        // The comma appears only when both conditions have text. Otherwise joining them gives the
        // one that exists, or an empty string if neither does.
        std::string text = !first.text.empty() && !second.text.empty()
                               ? first.text + "," + second.text
                               : first.text + second.text;
        if (!first.tip.empty()) item.cashTips = first.tip;
        // One tip is kept. When both conditions are unmet, the second replaces the first, and the
        // first is shown once the second is met.
        if (!second.tip.empty()) item.cashTips = second.tip;
        // With no condition to describe, the panel switched on at the start of this branch is
        // hidden again.
        if (text.empty()) {
            SetActive(c->explainPlane, false);
            SetActive(c->newbieExplainPlane, false);
        } else {
            ShowRequirement("提现需求", text);
        }
    }

    // The server's description pattern; its text is shown as typed.
    if (!tables.cashConditionDesc.empty()) {
        // The index is held inside the list at both ends: with 3 descriptions, id 5 uses entry 2
        // and a negative id uses entry 0.
        size_t index = std::min(size_t(std::max(item.id, 0)), tables.cashConditionDesc.size() - 1);
        SetActive(c->explainDescPlane, true);
        SetText(c->explainDescText, engine::TextLayout::EscapeMarkup(engine::Format(
                                        tables.cashConditionDesc[index], login.totalPassCount)));
    } else {
        SetActive(c->explainDescPlane, false);
    }
}

// Rebuilds the panels and cashTips for the chosen tier. The first time all data is present it
// chooses a tier itself by simulating a click. After that it lets ExplainTier describe the tier's
// own conditions, then applies the balance check and the tier order, each of which can override
// the tip.
void Red2WithdrawWindow::RefreshExplainPlane() {
    Red2WithdrawWindowCtrl* c = ctrl();
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!c) return;
    // The searches below use the handles directly, so destroyed items must be gone before them.
    std::erase_if(_withdrawItems, [](const engine::Handle<Red2WithdrawItem>& h) { return !h; });
    const GCNewLogin* loginRecord = Login();
    // Until the manager, login record, items and templates are all there, isFirstOpen stays true
    // and a later refresh tries again.
    if (isFirstOpen && manager && loginRecord && !_withdrawItems.empty() &&
        GCInitModel::isLoadSuccess()) {
        // Cleared before the simulated click, because that click enters this method again through
        // OnClickWithDrawItem; left set, the choice would start over without end.
        isFirstOpen = false;
        Red2WithdrawItem* pick = nullptr;
        // canCashList holds template indices, so it is matched against the tier's index.
        if (!manager->canCashList.empty()) {
            for (auto& h : _withdrawItems)
                if (h->gameObject().activeSelf() && h->id == manager->canCashList.front()) {
                    pick = h.Get();
                    break;
                }
        }
        // If the first entry of canCashList matches no visible button, the first visible tier that
        // is not in the cash id list is taken. When there is none either, no tier gets chosen.
        if (!pick) {
            for (auto& h : _withdrawItems)
                if (h->gameObject().activeSelf() &&
                    !loginRecord->checkCashIdList(h->newCash1Template.GetId())) {
                    pick = h.Get();
                    break;
                }
        }
        if (pick) {
            pick->ExecuteClickAction();
            return;  // the click ran this refresh
        }
    }
    SetActive(c->explainPlane, false);
    SetActive(c->explainDescPlane, false);
    Red2WithdrawItem* item = lastChose_.Get();
    // A successful withdrawal leads here too, since EndWithdraw clears the choice before it
    // refreshes.
    if (!item || !loginRecord) {
        SetActive(c->GetCashHandClickEffect, false);
        return;
    }
    const GCNewLogin& login = *loginRecord;
    const NewCash1Template& t = item->newCash1Template;
    // Starting from an empty tip keeps a requirement that has since been met from blocking the
    // withdrawal.
    item->cashTips.clear();
    SetActive(c->dakaExplainPlane, false);
    SetActive(c->newbieExplainPlane, false);
    ExplainTier(*item, login);

    std::string strategy = CGBase::UserStrategy();
    // Replaces whatever tip ExplainTier left with the request to withdraw the earlier tiers first,
    // and shows it in place of the clock-in panel.
    auto block = [&] {
        item->cashTips = "请先提现前面的档位";
        ShowRequirement(item->AmountDesc() + "提现说明:", item->cashTips);
        SetActive(c->explainPlane, true);
        SetActive(c->dakaExplainPlane, false);
    };
    // Checked before the tier order, so a low balance overrides every other tip. With a balance of
    // 3 and an amount of 5, the player reads about the balance even if an earlier tier is still
    // open.
    if (login.currentMoney < t.cashAmount) {
        // Too little money ends the explanation here.
        item->cashTips = "余额不足";
        SetActive(c->explainPlane, false);
        return;
    }
    if (strategy == GCRegister::C_USER) {
        // C_USER tiers go by consecutive ids: id 2 stays blocked until id 1 is in the cash id
        // list, and id 0 has nothing before it.
        if (t.GetId() > 0 && !login.checkCashIdList(t.GetId() - 1))
            block();
        else
            SetActive(c->explainPlane, true);
    } else if (strategy == GCRegister::D_USER) {
        // D_USER asks the tables for the preceding template instead of subtracting one from the
        // id. The tier is blocked only if there is such a template, this id is missing from the
        // clock cash list and the preceding id is missing from the cash id list.
        std::optional<NewCash1Template> previous = GCInitModel::gcInitModel().GetLastIdTemplate(t);
        if (previous && !login.checkClockCashIdList(t.GetId()) &&
            !login.checkCashIdList(previous->GetId()))
            block();
    } else {
        // For the remaining strategies the panel appears only if ExplainTier found something
        // missing.
        SetActive(c->explainPlane, !item->cashTips.empty());
    }
}

// The checks run in a fixed order: account binding, a chosen tier, an empty tip, no request under
// way. The first three answer with a window or a tip, the last ends the tap silently. Tracking
// comes before them, so refused taps are counted too, with -1 when no tier is chosen.
void Red2WithdrawWindow::OnGetCashBtnClick() {
    Red2WithdrawItem* item = lastChose_.Get();
    const GCNewLogin* login = Login();
    Track("CashWindowGetCashBtnClick",
          {{"PlayerMoney", engine::Format("{0:F2}", CGBase::GetPlayerMoney())},
           {"PlayerStrategy", CGBase::UserStrategy()},
           {"ChoseCash", std::to_string(item ? item->id : -1)}});
    if (!login || !login->isBindWX()) {
        Windows::Open("Red2BindWXWindow");
        return;
    }
    if (!item) {
        OpenTips("请先选择提现金额");
        return;
    }
    if (!item->cashTips.empty()) {
        OpenTips(item->cashTips);
        return;
    }
    // One withdrawal at a time: a second tap before the answer would ask twice.
    if (isWithdrawPending_) return;
    // Set before sending and cleared by the reply, by an error or by EndWithdraw. A path that left
    // it set would make later taps do nothing.
    isWithdrawPending_ = true;
    // The request carries the template's own id, not item->id, which is the position in the page.
    auto message = std::make_shared<CGWechatCash>(item->newCash1Template.GetId());
    engine::Handle<Red2WithdrawWindow> self(this);
    message->endAction = [self] {
        // The task list follows what the server granted, open window or not.
        if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
            manager->RequestEveryDayTaskInfo();
        if (Red2WithdrawWindow* window = self.Get()) window->EndWithdraw(true);
    };
    CGWechatCash::lastMessage = message;
    // The handler holds the message weakly and so does not keep it alive by itself; if it is gone,
    // the reply is not processed. The flag is cleared first, whatever the reply says, so the
    // player can try again.
    message->SendMessage(5000)
        .OnReply([weak = std::weak_ptr<CGWechatCash>(message), self](GCWechatCash& reply) {
            if (Red2WithdrawWindow* window = self.Get()) window->isWithdrawPending_ = false;
            if (auto sent = weak.lock()) sent->ReceiveMsg(reply);
        })
        .OnError([self] {
            if (Red2WithdrawWindow* window = self.Get()) window->isWithdrawPending_ = false;
        });
}

// The choice is dropped before RefreshData so that the window is redrawn without a chosen tier,
// and the next withdrawal needs a new one.
void Red2WithdrawWindow::EndWithdraw(bool succeeded) {
    isWithdrawPending_ = false;
    if (!succeeded) return;
    if (Red2WithdrawItem* previous = lastChose_.Get()) previous->SetChoseState(false);
    lastChose_ = {};
    RefreshData();
}

void Red2WithdrawWindow::CloseWindow() {
    Track("WithdrawWindowCloseBtnClick");
    Windows::Close("Red2WithdrawWindow");
}

}  // namespace vumo::cashRedPacket
