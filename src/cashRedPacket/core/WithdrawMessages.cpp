/*
 * Sends a withdrawal and carries its answer to the login record, the windows and the listeners; it
 * also maps the gold-conversion and money-record replies. SendStaticMsg keeps the request in
 * lastMessage and hands the reply to ReceiveMsg of that same request. ReceiveMsg updates the lists
 * and counts whatever the outcome, then either shows the failure and stops or goes on to the
 * balance, the events, the windows and the caller's action. The money records stand apart: a
 * signed type becomes a caption, and a reversed copy of the list is kept.
 */
#include "cashRedPacket/core/WithdrawMessages.h"

#include <cstdlib>

#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/RedPacketWindowParams.h"
#include "engine/core/Format.h"
#include "engine/render/TextLayout.h"
#include "framework/ui/Windows.h"

namespace vumo::cashRedPacket {
namespace {

void OpenTipsWindow(const std::string& message) {
    // Server tips are plain text, shown as such.
    uiframework::Windows::Open(
        "Red2TipsWindow",
        Red2TipsWindowParameterBase{.desc = engine::TextLayout::EscapeMarkup(message)});
}

}  // namespace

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

// Worked out on each call from the strategy of that moment; anything but the two named strategies
// gets the plain path.
std::string CGWechatCash::GetPath() const {
    std::string strategy = UserStrategy();
    if (strategy == GCRegister::C_USER) return "c/wechat/cash";
    if (strategy == GCRegister::D_USER) return "/d/wechat/cash";
    return "wechat/cash";
}

void CGWechatCash::MapFields(engine::JsonMapper& m) {
    m("cashId", cashId);
}

void CGWechatCash::SendStaticMsg(int cashId, std::function<void()> endAction) {
    auto message = std::make_shared<CGWechatCash>(cashId);
    message->endAction = std::move(endAction);
    // Keeps the request alive after this function returns, which the weak pointer in the callback
    // does not do. The next withdrawal takes its place.
    lastMessage = message;
    // Weak: the request holds this callback.
    message->SendMessage(5000).OnReply(
        [weak = std::weak_ptr<CGWechatCash>(message)](GCWechatCash& r) {
            if (auto sent = weak.lock()) sent->ReceiveMsg(r);
        });
}

void CGWechatCash::ReceiveMsg(GCWechatCash& r) {
    GCNewLogin& login = GCNewLogin::Kept();
    // Taken before the result test, so a refused withdrawal updates these too, and cashStateChange
    // is raised in both cases.
    login.cashedIdList = r.cashedIdList;
    login.cumulateClock = r.cumulateClock;
    login.clockedCashIdList = r.clockedCashIdList;
    login.cashAdCount = r.cashAdCount;
    GCNewLogin::cashStateChange.BroadCastEvent();
    if (!r.result) {
        OpenTipsWindow(r.tip.empty() ? std::string("提现失败") : r.tip);
        return;
    }
    // Set before the event and the refresh, so that listeners and windows reading the balance find
    // the new one.
    login.SetCurrentMoney(r.currentMoney, true);
    cashed.BroadCastEvent();
    OpenTipsWindow(r.payResult ? "提现成功" : "提现成功,请等待审核");
    // An unset optional keeps the stored page, while an empty list inside it would replace the
    // page. It has to precede RefreshAll for the windows to draw the new tiers.
    if (r.cashPage) GCInitModel::gcInitModel().GetCashPage() = *r.cashPage;
    uiframework::Windows::RefreshAll();
    // The action of the withdrawal this reply answers, not of the latest one sent.
    if (endAction) {
        // Run from a copy, so the action may replace endAction while it runs.
        auto action = endAction;
        action();
    }
}

void GCConvertGold::Map(engine::JsonMapper& m) {
    m("result", result);
    m("tip", tip);
    m("currentGold", currentGold);
    m("currentMoney", currentMoney);
    m("redMoney", redMoney);
}

void MoneyRecordEntity::Map(engine::JsonMapper& m) {
    m("param", param);
    m("balance", balance);
    m("recordType", recordType);
    m("createTime", createTime);
}

// The magnitude picks the caption and the sign picks the word put in {0}: 3 gives "签到红包", -3 gives
// "签到金币", and the unlisted 12 falls back to "游戏红包". Zero counts as not negative.
std::string MoneyRecordEntity::GetRecordDesc(int type) {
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
            // Without {0} the caption has no place for the word, so both signs read the same.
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
    return engine::Format(text, type < 0 ? "金币" : "红包");
}

void GCMoneyRecord::Map(engine::JsonMapper& m) {
    m("moneyRecord", moneyRecord);
}

const std::vector<MoneyRecordEntity>& GCMoneyRecord::getMoneyRecordReverse() {
    if (reversed_.size() != moneyRecord.size())
        reversed_.assign(moneyRecord.rbegin(), moneyRecord.rend());
    // Refers to a member, so it lives only as long as this reply, and a later rebuild changes what
    // it shows and invalidates its iterators.
    return reversed_;
}

}  // namespace vumo::cashRedPacket
