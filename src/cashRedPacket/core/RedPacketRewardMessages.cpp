/*
 * Builds the reward, sign-in, ad-count and cash-out requests, maps their replies from JSON and
 * writes the outcome into the manager's login record. The ad-count, sign-in and WeChat cash
 * senders keep their request in a slot and register a receiver; that receiver checks the reply's
 * type, updates the record, shows tips and runs the endAction kept in the slot. Two replies
 * instead carry a HandleResult that applies them to the record. Balances and counts are taken over
 * from the reply as totals, never added up here. Storing anything needs a login record, and its
 * absence ends the handler with an exception.
 */
#include "cashRedPacket/core/RedPacketRewardMessages.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {
namespace {

bool StrategyIs(std::string_view letter) {
    return CGBase::UserStrategy() == letter;
}

// Throws instead of returning null, so a handler stops before it writes anything to the record.
// The reference points at the manager's current record; fetch it anew in each handler rather than
// keeping it.
GCNewLogin& LoginRecord() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager || !manager->gcNewLogin) throw std::runtime_error("no login record");
    return *manager->gcNewLogin;
}

void RefreshCanCash() {
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->RefreshCanCashList();
}

// Checks the type at run time, so a receiver registered for the wrong reply throws at its first
// line, before any state has changed.
template <class T>
T& ReplyAs(GCBase& reply) {
    auto* typed = dynamic_cast<T*>(&reply);
    if (!typed) throw std::runtime_error("reply of an unexpected type");
    return *typed;
}

void OpenTipsWindow(const std::string& message) {
    // Server tips are plain text, shown as such.
    uiframework::Windows::Open(
        "Red2TipsWindow",
        Red2TipsWindowParameterBase{.desc = engine::TextLayout::EscapeMarkup(message)});
}

// Both parameters are taken by value because the routine outlives the call that starts it; the
// shared pointer keeps the request alive through the wait. A delay of zero or less sends without
// waiting.
engine::Routine DelayedAdCount(float delay, std::shared_ptr<CGADCount> message) {
    if (delay > 0) co_await engine::WaitRealSeconds{delay};
    message->SendMessage(5000).AddMessageEvent(&CGADCount::ReceiveMsg, false);
}

}  // namespace

// ---- Requests ----

CGGamePass::CGGamePass(int maxPassId, int playerLevel, int passType)
    : maxPassId(maxPassId), playerLevel(playerLevel), passType(passType) {
    path = "gamepass";
    isMultiPath = true;
}

// The quoted keys are what the server reads. A member can be renamed freely, but changing a key
// changes the request.
void CGGamePass::MapFields(engine::JsonMapper& m) {
    m("maxPassId", maxPassId);
    m("playerLevel", playerLevel);
    m("passType", passType);
}

CGADCount::CGADCount(double price, bool isActiveClick, int adType)
    : adType(adType), isActiveClick(isActiveClick), price(price) {
    path = "ad/counting";
}

void CGADCount::MapFields(engine::JsonMapper& m) {
    m("adType", adType);
    m("isActiveClick", isActiveClick);
    m("price", price);
}

// Without a manager there is nothing to run the delay on: the report is logged as not sent and
// endAction is not called.
void CGADCount::SendStaticMessage(double price, bool isActiveClick, float delay, int adType,
                                  std::function<void(GCADCount&)> endAction) {
    // Must be owned by a shared_ptr: CGBase::SendMessage locks weak_from_this() and sends nothing
    // when that fails.
    auto message = std::make_shared<CGADCount>(price, isActiveClick, adType);
    message->endAction = std::move(endAction);
    // Copied before message is moved into the routine below; ReceiveMsg finds endAction through
    // this slot.
    lastMessage = message;
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager) {
        engine::Log::Error("ad count not sent: no red-packet manager");
        return;
    }
    manager->StartRoutine(DelayedAdCount(delay, std::move(message)), "AdCount");
}

// Stores the new counts first, then handles the parts that depend on the window switch and the
// user's strategy, and calls endAction last, so the caller's action sees a record that is already
// up to date.
void CGADCount::ReceiveMsg(GCBase& reply) {
    auto& r = ReplyAs<GCADCount>(reply);
    GCNewLogin& login = LoginRecord();
    login.todayAdCount = r.todayAdCount;
    login.totalAdCount = r.totalAdCount;
    login.cashAdCount = r.cashAdCount;
    login.hadClock = r.hadClock;
    login.cumulateClock = r.cumulateClock;
    login.clockedCashIdList = r.clockedCashIdList;
    // Comes after the copies above, so that whatever the refresh reads from the record is already
    // this reply's data.
    RefreshCanCash();
    if (RedPacketGlobalConfig::Red3100WindowIsOpen()) {
        // Compares the old count with the new one, so it must stay ahead of the setter below;
        // afterwards the two would be equal and the tip would not open. Going from 1 to 2 opens
        // it, while 2 to 2 or 2 to 1 does not.
        if (login.singleBSurplusCount < r.singleBSurplusCount) {
            uiframework::Windows::Open("Red3ImageTipManager",
                                       Red3ImageTipParams{.tipType = "Get100Chance"});
        }
        login.SetSingleBSurplusCount(r.singleBSurplusCount);
    }
    // A reply with exp 0 leaves the welfare level and experience as they were, even for this
    // strategy.
    if (StrategyIs(GCRegister::D_USER) && r.exp > 0) {
        login.welfareLevel = r.welfareLevel;
        // The record receives the new experience in both branches. WelfareExpMoveChange is raised
        // only while the window is open, and after the record has been set, so its listeners can
        // read the new value there too.
        if (uiframework::Windows::IsOpen("Red4FuLiWindow")) {
            login.SetWelfareExp(r.welfareExp, false);
            GCNewLogin::WelfareExpMoveChange.BroadCastEvent(r.welfareExp);
        } else {
            login.SetWelfareExp(r.welfareExp, true);
        }
        RedPacketGlobalConfig::ShowTips(engine::Str("恭喜获得", r.exp, "点福利值"));
    }
    if (lastMessage && lastMessage->endAction) {
        // Runs a copy, because the action may report another ad; that replaces lastMessage and
        // could destroy the stored function while it is still executing.
        auto action = lastMessage->endAction;
        action(r);
    }
}

CGDoubleReward::CGDoubleReward(int type) : doubleType(type) {
    path = "double/reward";
    isMultiPath = true;
}

void CGDoubleReward::MapFields(engine::JsonMapper& m) {
    m("doubleType", doubleType);
}

// Worked out whenever the path is asked for, not fixed in the constructor, so the request follows
// the strategy in force when it is sent.
std::string CGBubbleRed::GetPath() const {
    return StrategyIs(GCRegister::C_USER) ? "c/bubble/red" : "bubble/red";
}

void CGBubbleRed::MapFields(engine::JsonMapper& m) {
    m("type", type);
}

// The string parameters share their names with the members. Inside the body those names mean the
// parameters, which have already been moved from, so nothing there may read them.
CGCashTrigger::CGCashTrigger(std::string aliPayAccount, std::string phoneNumber,
                             std::string realName, float cashNum)
    : cashNum(cashNum),
      aliPayAccount(std::move(aliPayAccount)),
      phoneNumber(std::move(phoneNumber)),
      realName(std::move(realName)) {
    path = "cash/trigger/v2";
}

void CGCashTrigger::MapFields(engine::JsonMapper& m) {
    m("cashNum", cashNum);
    m("aliPayAccount", aliPayAccount);
    m("phoneNumber", phoneNumber);
    m("realName", realName);
}

CGLookAd::CGLookAd(int currentPassedId) : currentPassedID(currentPassedId) {
    path = "look/ad/v2";
}

void CGLookAd::MapFields(engine::JsonMapper& m) {
    m("currentPassedID", currentPassedID);
}

CGRed2GetTaskReward::CGRed2GetTaskReward(int type, int id) : type(type), id(id) {
    path = "target/reward";
    isMultiPath = true;
}

void CGRed2GetTaskReward::MapFields(engine::JsonMapper& m) {
    m("type", type);
    m("id", id);
}

CGRed2Task::CGRed2Task(int type) : type(type) {
    path = "achieve";
    isMultiPath = true;
}

void CGRed2Task::MapFields(engine::JsonMapper& m) {
    m("type", type);
}

void CGRed3CountRed::MapFields(engine::JsonMapper& m) {
    m("type", type);
}

CGRed3Lottery::CGRed3Lottery(int playType) : playType(playType) {
    path = "/c/play/single_draw";
}

void CGRed3Lottery::MapFields(engine::JsonMapper& m) {
    m("playType", playType);
}

CGRed4Sign::CGRed4Sign(int signType) : signType(signType) {
    path = "signtrigger";
    isMultiPath = true;
}

void CGRed4Sign::MapFields(engine::JsonMapper& m) {
    m("signType", signType);
}

namespace {
// Replaces the request in the given slot and sets endAction before sending. Each sign kind passes
// its own slot, so starting one kind leaves the other's pending action in place.
void SendSign(std::shared_ptr<CGRed4Sign>& slot, int signType, std::function<void()> endAction) {
    slot = std::make_shared<CGRed4Sign>(signType);
    slot->endAction = std::move(endAction);
    slot->SendMessage(5000).AddMessageEvent(&CGRed4Sign::ReceiveSignMsg, false);
}
// Calls a copy, since the action may send the next sign request and so replace the object that
// owns the stored function. An empty slot or an empty action does nothing.
void RunEnd(const std::shared_ptr<CGRed4Sign>& slot) {
    if (slot && slot->endAction) {
        auto action = slot->endAction;
        action();
    }
}
}  // namespace

// Type 1 is the ten-day sign and type 2 the seven-day sign. ReceiveSignMsg branches on the same
// numbers in the reply to choose the fields and the slot, so the values here and there must change
// together.
void CGRed4Sign::SendTenSignMsg(std::function<void()> endAction) {
    SendSign(tenSignMessage, 1, std::move(endAction));
}

void CGRed4Sign::SendSevenSignMsg(std::function<void()> endAction) {
    SendSign(sevenSignMessage, 2, std::move(endAction));
}

// One receiver serves both sign kinds and relies on the reply's signType, not on which request was
// sent last. The record is touched only when result is set and the type is 1 or 2.
void CGRed4Sign::ReceiveSignMsg(GCBase& reply) {
    auto& r = ReplyAs<GCRed4Sign>(reply);
    if (r.result && (r.signType == 1 || r.signType == 2)) {
        GCNewLogin& login = LoginRecord();
        login.SetCurrentMoney(r.currentMoney, true);
        if (r.signType == 2) {
            login.sevenDaysHadSign = r.sevenDaysHadSign;
            // In both branches the had-sign flag is stored before this refresh, so a red point
            // derived from the flag is not worked out from the old value.
            login.RefreshRed4SignRedPoint();
            login.sevenDaySignCount = r.sevenDaySignCount;
            // Called once the fields of this branch are stored, so the action can read the new
            // sign count from the record.
            RunEnd(sevenSignMessage);
        } else {
            login.cumulateSignCount = r.cumulateSignCount;
            login.tenDaysHadSign = r.tenDaysHadSign;
            login.RefreshRed4SignRedPoint();
            login.canUseTenSignTurntable = r.canUseTenSignTurntable;
            RunEnd(tenSignMessage);
            RedPacketGlobalConfig::ShowTips("连续签到成功");
        }
    }
    // Separate from the success text above: a successful ten-day sign with bonusNum 2 shows two
    // toasts, the success text and then the 2 元 reward.
    if (r.bonusNum > 0)
        RedPacketGlobalConfig::ShowTips(engine::Str("恭喜获得", r.bonusNum, "元红包"));
}

// The C and D strategies have their own cash-out paths; every other strategy value falls through
// to the common one.
std::string CGWechatCash::GetPath() const {
    std::string strategy = UserStrategy();
    if (strategy == GCRegister::C_USER) return "c/wechat/cash";
    if (strategy == GCRegister::D_USER) return "/d/wechat/cash";
    return "wechat/cash";
}

void CGWechatCash::MapFields(engine::JsonMapper& m) {
    m("cashId", cashId);
}

// The request goes into lastMessage before it is sent, because ReceiveMsg looks there for
// endAction. An empty endAction is allowed and is skipped when the reply arrives.
void CGWechatCash::SendStaticMsg(int cashId, std::function<void()> endAction) {
    lastMessage = std::make_shared<CGWechatCash>(cashId);
    lastMessage->endAction = std::move(endAction);
    lastMessage->SendMessage(5000).AddMessageEvent(&CGWechatCash::ReceiveMsg, false);
}

// A missing manager, a missing login record and an unbound WeChat account all lead to the binding
// window. Nothing is remembered for afterwards, so the user has to start the cash-out again once
// bound. If no ten-day template is configured, the call ends without sending.
void CGWechatCash::SendGetDTenSignCash() {
    GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance();
    if (!manager || !manager->gcNewLogin || !manager->gcNewLogin->isBindWX()) {
        uiframework::Windows::Open("Red2BindWXWindow");
        return;
    }
    if (const NewCash1Template* ten = GCInitModel::gcInitModel().GetDTenSignCashTemplate())
        SendStaticMsg(ten->GetId(), nullptr);
}

// The cashed ids, clock data and ad count are taken over before the result is looked at, so a
// refused cash-out still brings the record up to date. The balance, the cash page and endAction
// are reserved for success.
void CGWechatCash::ReceiveMsg(GCBase& reply) {
    auto& r = ReplyAs<GCWechatCash>(reply);
    GCNewLogin& login = LoginRecord();
    login.cashedIdList = r.cashedIdList;
    login.cumulateClock = r.cumulateClock;
    login.clockedCashIdList = r.clockedCashIdList;
    login.cashAdCount = r.cashAdCount;
    RefreshCanCash();
    if (!r.result) {
        // The server's own reason takes precedence; the fixed text appears only when tip is empty.
        OpenTipsWindow(r.tip.empty() ? std::string("提现失败") : r.tip);
        return;
    }
    login.SetCurrentMoney(r.currentMoney, true);
    if (GlobalRedPacketManager* manager = GlobalRedPacketManager::Instance())
        manager->haveCanCashListState = 0;
    // Both texts mean the request was accepted. payResult only separates a completed payment from
    // one still waiting for approval.
    OpenTipsWindow(r.payResult ? "提现成功" : "提现成功,请等待审核");
    // A reply without a cash page leaves the stored one unchanged. The assignment writes through
    // the returned reference into the shared init model, and must precede RefreshAll so the
    // windows redraw from the new page.
    if (r.cashPage) GCInitModel::gcInitModel().GetCashPage() = *r.cashPage;
    uiframework::Windows::RefreshAll();
    if (lastMessage && lastMessage->endAction) {
        // Copied for the same reason as in CGADCount::ReceiveMsg: the action may start another
        // cash-out, which replaces lastMessage.
        auto action = lastMessage->endAction;
        action();
    }
}

// ---- Replies ----

void GCGamePass::Map(engine::JsonMapper& m) {
    m("redMoney", redMoney);
    m("gold", gold);
    m("bonusType", bonusType);
    m("nextMultipleRed", nextMultipleRed);
    m("surplusCashDrawTime", surplusCashDrawTime);
    m("currentMoney", currentMoney);
    m("currentGold", currentGold);
    m("cumulateClock", cumulateClock);
    m("redPoint", redPoint);
    m("indulgeState", indulgeState);
    m("needPassForExchangeCash", needPassForExchangeCash);
    m("hadBubbleRed", hadBubbleRed);
    m("hadBoxRed", hadBoxRed);
    m("todayPassCount", todayPassCount);
    m("hadClock", hadClock);
    m("clockedCashIdList", clockedCashIdList);
    m("totalPassCount", totalPassCount);
    m("hadAdShow", hadAdShow);
    m("totalCashDrawCount", totalCashDrawCount);
    m("singleADrawRemainTime", singleADrawRemainTime);
    m("singleASurplusCount", singleASurplusCount);
    m("singleBDrawRemainTime", singleBDrawRemainTime);
    m("singleBSurplusCount", singleBSurplusCount);
    m("result", result);
}

// ReceiveMsg copies only some of these fields to the login record. The others, such as multipleExp
// and the surplus welfare values, reach the caller through the reply handed to endAction.
void GCADCount::Map(engine::JsonMapper& m) {
    m("singleBSurplusCount", singleBSurplusCount);
    m("todayAdCount", todayAdCount);
    m("totalAdCount", totalAdCount);
    m("cashAdCount", cashAdCount);
    m("hadClock", hadClock);
    m("cumulateClock", cumulateClock);
    m("clockedCashIdList", clockedCashIdList);
    m("welfareLevel", welfareLevel);
    m("welfareExp", welfareExp);
    m("exp", exp);
    m("multipleExp", multipleExp);
    m("adType", adType);
    m("surplusCanMultipleWelfareAdCount", surplusCanMultipleWelfareAdCount);
    m("surplusNoMultipleWelfareAdCount", surplusNoMultipleWelfareAdCount);
    m("surplusCanMultipleWelfareTime", surplusCanMultipleWelfareTime);
    m("surplusNoMultipleWelfareTime", surplusNoMultipleWelfareTime);
}

void GCDoubleReward::Map(engine::JsonMapper& m) {
    m("currentMoney", currentMoney);
    m("currentGold", currentGold);
    m("redMoney", redMoney);
    m("bonusType", bonusType);
    m("gold", gold);
    m("welfareLevel", welfareLevel);
    m("welfareExp", welfareExp);
    m("exp", exp);
}

void GCBubbleRed::Map(engine::JsonMapper& m) {
    m("currentMoney", currentMoney);
    m("redMoney", redMoney);
    m("bonusType", bonusType);
    m("gold", gold);
    m("nextMultipleRed", nextMultipleRed);
}

void GCRedRain::Map(engine::JsonMapper& m) {
    m("rainWaitTime", rainWaitTime);
    m("rainMoney", rainMoney);
    m("bonusType", bonusType);
    m("nextMultipleRed", nextMultipleRed);
    m("currentMoney", currentMoney);
}

void GCLotteryTrigger::Map(engine::JsonMapper& m) {
    m("areaId", areaId);
    m("surplusDrawNum", surplusDrawNum);
    m("redMoney", redMoney);
    m("nextMultipleRed", nextMultipleRed);
    m("hadAdShow", hadAdShow);
}

void GCCashDraw::Map(engine::JsonMapper& m) {
    m("areaId", areaId);
    m("surplusCashDrawTime", surplusCashDrawTime);
    m("bonusNum", bonusNum);
    m("bonusType", bonusType);
    m("currentMoney", currentMoney);
    m("cashChanceData", cashChanceData);
    m("totalCashDrawCount", totalCashDrawCount);
    m("result", result);
}

void GCRed4TurnTable::Map(engine::JsonMapper& m) {
    m("areaID", areaID);
    m("surplusTurntableNum", surplusTurntableNum);
    m("currentMoney", currentMoney);
    m("bonusType", bonusType);
    m("bonusNum", bonusNum);
    m("result", result);
    m("canUseTenSignTurntable", canUseTenSignTurntable);
}

void GCSignTrigger::Map(engine::JsonMapper& m) {
    m("redMoney", redMoney);
    m("hadSign", hadSign);
    m("cumulateSignCount", cumulateSignCount);
    m("currentMoney", currentMoney);
}

void GCRed4Sign::Map(engine::JsonMapper& m) {
    m("cumulateSignCount", cumulateSignCount);
    m("totalSignCount", totalSignCount);
    m("result", result);
    m("signType", signType);
    m("bonusType", bonusType);
    m("bonusNum", bonusNum);
    m("currentMoney", currentMoney);
    m("tenDaysHadSign", tenDaysHadSign);
    m("sevenDaysHadSign", sevenDaysHadSign);
    m("sevenDaySignCount", sevenDaySignCount);
    m("canUseTenSignTurntable", canUseTenSignTurntable);
}

void GCRed2Task::Map(engine::JsonMapper& m) {
    m("type", type);
    m("achieveList", achieveList);
    m("taskList", taskList);
    m("timeDownRedList", timeDownRedList);
    m("momentSignList", momentSignList);
}

void GCRed2GetTaskReward::Map(engine::JsonMapper& m) {
    m("tip", tip);
    m("bonusType", bonusType);
    m("gold", gold);
    m("bonusNum", bonusNum);
    m("nextMultipleRed", nextMultipleRed);
    m("currentMoney", currentMoney);
    m("currentGold", currentGold);
    m("result", result);
    m("countdownTimeRedList", countdownTimeRedList);
    m("momentSignList", momentSignList);
    m("hadAdShow", hadAdShow);
    m("welfareLevel", welfareLevel);
    m("welfareExp", welfareExp);
    m("type", type);
    m("exp", exp);
    m("surplusDailyRedCount", surplusDailyRedCount);
}

// bonusType selects the balance to overwrite: 0 means money, anything else gold. With bonusType 1
// and currentGold 500, gold becomes 500 and money stays as it was. A failed reply returns before
// the login record is needed, so it can't throw for lack of one.
void GCRed2GetTaskReward::HandleResult() {
    if (!result) return;
    GCNewLogin& login = LoginRecord();
    if (bonusType != 0)
        login.SetCurrentGold(currentGold, false);
    else
        login.SetCurrentMoney(currentMoney, false);
}

void GCRed3CountRed::Map(engine::JsonMapper& m) {
    m("singleASurplusCount", singleASurplusCount);
    m("singleBSurplusCount", singleBSurplusCount);
    m("redMoney", redMoney);
    m("currentMoney", currentMoney);
    m("nextMultipleRed", nextMultipleRed);
    m("downTimeRed", downTimeRed);
}

void GCRed3Lottery::Map(engine::JsonMapper& m) {
    m("playType", playType);
    m("redMoney", redMoney);
    m("currentMoney", currentMoney);
    m("singleBSurplusCount", singleBSurplusCount);
    m("todayUsedSingleBCount", todayUsedSingleBCount);
    m("totalUseSingleACount", totalUseSingleACount);
    m("singleASurplusCount", singleASurplusCount);
    m("singleBCurLuckyStar", singleBCurLuckyStar);
    m("resultAList", resultAList);
    m("resultBList", resultBList);
    m("singleACurrentMoney", singleACurrentMoney);
    m("todayUsedSingleACount", todayUsedSingleACount);
    m("totalUseSingleBCount", totalUseSingleBCount);
}

// The list arrives as JSON text inside a string field, so it takes a second parse, done anew on
// each call; keep the returned vector rather than calling this in a loop. Empty text gives an
// empty list.
std::vector<SingleDraw88Template> GCRed3Lottery::ResultAList() const {
    std::vector<SingleDraw88Template> list;
    if (!resultAList.empty()) engine::Json::Read(resultAList, list);
    return list;
}

// Works like ResultAList, but its entries are of the 100 template type, so the two lists can't be
// exchanged.
std::vector<SingleDraw100Template> GCRed3Lottery::ResultBList() const {
    std::vector<SingleDraw100Template> list;
    if (!resultBList.empty()) engine::Json::Read(resultBList, list);
    return list;
}

void GCConvertGold::Map(engine::JsonMapper& m) {
    m("result", result);
    m("tip", tip);
    m("currentGold", currentGold);
    m("currentMoney", currentMoney);
    m("redMoney", redMoney);
}

// A conversion changes gold and money together, so success writes both balances. Failure writes
// neither and shows the server's tip, or a fixed text when there is none.
void GCConvertGold::HandleResult() {
    if (!result) {
        RedPacketGlobalConfig::ShowTips(tip.empty() ? std::string("兑换失败") : tip);
        return;
    }
    RedPacketGlobalConfig::ShowTips(engine::Str("兑换", redMoney, "元"));
    GCNewLogin& login = LoginRecord();
    login.SetCurrentMoney(currentMoney, true);
    login.SetCurrentGold(currentGold, true);
}

void GCWechatCash::Map(engine::JsonMapper& m) {
    m("cashedIdList", cashedIdList);
    m("currentMoney", currentMoney);
    m("result", result);
    m("cumulateClock", cumulateClock);
    m("payResult", payResult);
    m("clockedCashIdList", clockedCashIdList);
    m("tip", tip);
    m("cashAdCount", cashAdCount);
    m("cashPage", cashPage);
}

void MoneyRecordEntity::Map(engine::JsonMapper& m) {
    m("param", param);
    m("balance", balance);
    m("recordType", recordType);
    m("createTime", createTime);
}

// The magnitude of type selects the source of the entry and its sign the currency: 2 gives 游戏多倍红包
// and -2 gives 游戏多倍金币.
std::string MoneyRecordEntity::GetRecordDesc(int type) {
    // Also the text for values without a case of their own: 12 gives 游戏红包 and -12 gives 游戏金币.
    const char* text = "游戏{0}";
    switch (std::abs(type)) {
        case 2:
        case 23:
            text = "游戏多倍{0}";
            break;
        case 3:
        case 100:
        case 101:
            text = "签到{0}";
            break;
        case 4:
            text = "多倍签到{0}";
            break;
        case 5:
            text = "提现抽奖{0}";
            break;
        case 6:
            text = "转盘抽奖{0}";
            break;
        case 7:
            // Has no {0}, like several cases below, so it leaves no place for the currency word.
            text = "提现到账";
            break;
        case 8:
            text = "红包雨";
            break;
        case 9:
            text = "多倍红包雨";
            break;
        case 10:
            text = "泡泡{0}";
            break;
        case 11:
            text = "多倍泡泡{0}";
            break;
        case 13:
        case 14:
            text = "任务{0}";
            break;
        case 15:
            text = "时刻签到{0}";
            break;
        case 16:
            text = "倒计时{0}";
            break;
        case 17:
            text = "宝箱{0}";
            break;
        case 18:
            text = "多倍宝箱{0}";
            break;
        case 19:
        case 20:
            text = "多倍任务{0}";
            break;
        case 21:
            text = "多倍时刻签到{0}";
            break;
        case 22:
            text = "多倍倒计时{0}";
            break;
        case 24:
            text = "金币扣除";
            break;
        case 25:
            text = "金币兑换红包";
            break;
        case 30:
            text = "拉霸红包";
            break;
        case 32:
        case 33:
            text = "转盘{0}";
            break;
        case 102:
            text = "每日福利{0}";
            break;
        case 103:
            text = "多倍每日福利{0}";
            break;
        default:
            break;
    }
    // Zero counts as positive here, so type 0 reads 游戏红包.
    return engine::Format(text, type < 0 ? "金币" : "红包");
}

void GCMoneyRecord::Map(engine::JsonMapper& m) {
    m("moneyRecord", moneyRecord);
}

// The reversed copy is made on the first call and again when the two sizes differ, so records 1,
// 2, 3 come back as 3, 2, 1 while moneyRecord keeps its order. The reference points into this
// reply, so it must not outlive it.
const std::vector<MoneyRecordEntity>& GCMoneyRecord::getMoneyRecordReverse() {
    if (reversed_.size() != moneyRecord.size())
        reversed_.assign(moneyRecord.rbegin(), moneyRecord.rend());
    return reversed_;
}

void GCCash::Map(engine::JsonMapper& m) {
    m("redMoney", redMoney);
    m("sumCash", sumCash);
    m("hasRedPacket", hasRedPacket);
    m("isIndulge", isIndulge);
}

// redMoney is kept as text and converted on each call: "12.5" gives 12.5, and text that doesn't
// parse gives 0. A caller therefore can't tell a zero amount from an unreadable one.
double GCCash::RedMoney() const {
    double value = 0;
    return engine::ParseDouble(redMoney, value) ? value : 0;
}

void GCLookAd::Map(engine::JsonMapper& m) {
    m("hasRedPacket", hasRedPacket);
}

void GCCashTrigger::Map(engine::JsonMapper& m) {
    m("isCash", isCash);
    m("surplusCash", surplusCash);
    m("uuid", uuid);
    m("TIP", TIP);
}

void GCCashRecord::Map(engine::JsonMapper& m) {
    m("uuid", uuid);
    m("cashNum", cashNum);
    m("createTime", createTime);
}

}  // namespace vumo::cashRedPacket
