/*
 * Holds the player's login record and keeps the stored balances, red points and listeners in step
 * with it. Map fills the fields straight from a reply, and RefreshData then brings the sign-in and
 * welfare red points and the stored total money up to date. Later changes go through the setters,
 * which store the value first and then mirror or announce it, so listeners read the new state.
 * Several lists stay as JSON text in the record and are parsed whenever they are asked for.
 */
#include "cashRedPacket/core/GCNewLogin.h"

#include <algorithm>

#include "cashRedPacket/core/RedPointCounts.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace vumo::cashRedPacket {

void CashChance::Map(engine::JsonMapper& m) {
    m("startTime", startTime);
    m("surplusTime", surplusTime);
    m("count", count);
}

// Serves both the single packet in downTimeRed and the elements of countdownTimeRedList.
void CountdownTimeRed::Map(engine::JsonMapper& m) {
    m("startTime", startTime);
    m("surplusTime", surplusTime);
    m("id", id);
}

// Writes the fields directly: the setters' range checks, mirrors and broadcasts do not run here.
// The list fields arrive as strings that hold JSON themselves and are kept unparsed.
void GCNewLogin::Map(engine::JsonMapper& m) {
    m("id", id);
    m("currentMoney", currentMoney);
    m("totalMoney", totalMoney);
    m("currentGold", currentGold);
    m("cashedIdList", cashedIdList);
    m("bindIcon", bindIcon);
    m("nickName", nickName);
    m("openId", openId);
    m("token", token);
    m("totalPassCount", totalPassCount);
    m("totalCashDrawCount", totalCashDrawCount);
    m("maxPassId", maxPassId);
    m("redPoint", redPoint);
    m("surplusDrawNum", surplusDrawNum);
    m("hadSign", hadSign);
    m("cumulateSignCount", cumulateSignCount);
    m("cumulateClock", cumulateClock);
    m("totalClock", totalClock);
    m("cashConditionType", cashConditionType);
    m("todayPassCount", todayPassCount);
    m("totalAdCount", totalAdCount);
    m("cashAdCount", cashAdCount);
    m("todayAdCount", todayAdCount);
    m("perClockNeedPass", perClockNeedPass);
    m("hadClock", hadClock);
    m("clockedCashIdList", clockedCashIdList);
    m("cumulateLoginDays", cumulateLoginDays);
    m("playerLevel", playerLevel);
    m("totalLoginDays", totalLoginDays);
    m("hadBubbleRed", hadBubbleRed);
    m("hadBoxRed", hadBoxRed);
    m("rainWaitTime", rainWaitTime);
    m("needPassForExchangeCash", needPassForExchangeCash);
    m("cashDrawStartTime", cashDrawStartTime);
    m("surplusCashDrawTime", surplusCashDrawTime);
    m("exchangeCashTime", exchangeCashTime);
    m("exchangeTimeCashPassNum", exchangeTimeCashPassNum);
    m("cashChanceData", cashChanceData);
    m("countdownTimeRedList", countdownTimeRedList);
    m("momentSignList", momentSignList);
    m("singleADrawRemainTime", singleADrawRemainTime);
    m("singleASurplusCount", singleASurplusCount);
    m("totalUseSingleACount", totalUseSingleACount);
    m("singleACurrentMoney", singleACurrentMoney);
    m("todayUsedSingleACount", todayUsedSingleACount);
    m("singleATotalMoney", singleATotalMoney);
    m("singleBDrawRemainTime", singleBDrawRemainTime);
    m("singleBSurplusCount", singleBSurplusCount);
    m("todayUsedSingleBCount", todayUsedSingleBCount);
    m("totalUseSingleBCount", totalUseSingleBCount);
    m("singleBCurLuckyStar", singleBCurLuckyStar);
    m("downTimeRed", downTimeRed);
    m("todayCapsuleCount", todayCapsuleCount);
    m("totalSignCount", totalSignCount);
    m("tenDaysHadSign", tenDaysHadSign);
    m("sevenDaySignCount", sevenDaySignCount);
    m("canUseTenSignTurntable", canUseTenSignTurntable);
    m("sevenDaysHadSign", sevenDaysHadSign);
    m("welfareLevel", welfareLevel);
    m("welfareExp", welfareExp);
    m("surplusCanMultipleWelfareAdCount", surplusCanMultipleWelfareAdCount);
    m("surplusNoMultipleWelfareAdCount", surplusNoMultipleWelfareAdCount);
    m("surplusDailyRedCount", surplusDailyRedCount);
    m("surplusCanMultipleWelfareTime", surplusCanMultipleWelfareTime);
    m("surplusNoMultipleWelfareTime", surplusNoMultipleWelfareTime);
}

void GCNewLogin::SetCurrentMoney(double money, bool needBroadEvent) {
    // NaN fails both comparisons in IsMoney, so it is refused along with negative and too large
    // amounts; 0 and 10000000 are accepted.
    if (!IsMoney(money)) {
        engine::Log::Warning("红包余额无效,已忽略");
        // A refused amount falls back to the balance in the preferences, and no change is
        // broadcast.
        currentMoney = CGBase::GetPlayerMoney();
        return;
    }
    currentMoney = money;
    // The record keeps the double, while the preference receives only float precision.
    CGBase::SetPlayerMoney(float(money));
    if (needBroadEvent) currMoneyChange.BroadCastEvent();
}

// Works as SetCurrentMoney does, but in whole numbers: 0 to 1000000000 is taken, and anything else
// restores the stored gold without a broadcast.
void GCNewLogin::SetCurrentGold(int64_t gold, bool needBroadEvent) {
    if (!IsGold(gold)) {
        engine::Log::Warning("金币数无效,已忽略");
        currentGold = CGBase::GetPlayerGold();
        return;
    }
    currentGold = gold;
    CGBase::SetPlayerGold(gold);
    if (needBroadEvent) currGoldChange.BroadCastEvent();
}

// Has no range check and no event; code that shows the total must refresh itself.
void GCNewLogin::SetTotalMoney(double money) {
    totalMoney = money;
    CGBase::SetPlayerTotalMoney(float(money));
}

// The badge adds the taskMoment count to the value, while redPoint keeps the value alone: 3 with 2
// moments stores 3 and shows 5. The sum is taken now, so call this again after the moment count
// changes.
void GCNewLogin::SetRedPoint(int value) {
    redPoint = value;
    RedPointCounts::Set(Red2RedPointType::AllTask,
                        value + RedPointCounts::Get(Red2RedPointType::taskMoment));
}

void GCNewLogin::SetTotalPassCount(int value) {
    totalPassCount = value;
    totalPassCountChange.BroadCastEvent();
}

// Shares its event with SetHadBubbleBox; listeners tell the two apart by the argument.
void GCNewLogin::SetHadBubbleRed(bool value) {
    hadBubbleRed = value;
    hadBubbleRedEvent.BroadCastEvent(Red2BubbleType::redPacket);
}

void GCNewLogin::SetHadBubbleBox(bool value) {
    hadBoxRed = value;
    hadBubbleRedEvent.BroadCastEvent(Red2BubbleType::Box);
}

// Broadcasts even when the count is unchanged, so a listener should not take the event as proof of
// a difference.
void GCNewLogin::SetSingleASurplusCount(int value) {
    singleASurplusCount = value;
    singleASurplusCountChange.BroadCastEvent();
}

void GCNewLogin::SetSingleBSurplusCount(int value) {
    singleBSurplusCount = value;
    singleBSurplusCountChange.BroadCastEvent();
}

// Takes the packet as JSON text and does not check it; DownTimeRed parses it on reading. An empty
// string clears the packet.
void GCNewLogin::SetDownTimeRed(std::string value) {
    downTimeRed = std::move(value);
    downTimeRedChange.BroadCastEvent();
}

// Both sign-in setters recompute the same red point, so the flag has to be stored before the
// refresh.
void GCNewLogin::SetTenDaySignState(bool value) {
    tenDaysHadSign = value;
    RefreshRed4SignRedPoint();
}

void GCNewLogin::SetSevenDaySignState(bool value) {
    sevenDaysHadSign = value;
    RefreshRed4SignRedPoint();
}

void GCNewLogin::SetWelfareExp(int value, bool isBroadEvent) {
    welfareExp = value;
    // Without the broadcast the red point is not refreshed either; a caller that passes false has
    // to do that itself when it matters.
    if (!isBroadEvent) return;
    WelfareExpChange.BroadCastEvent();
    RefreshRed4FuliRedPoint();
}

// The red point is a mark, not a total: counts of 3 and 2 give 1, and it is 0 only when neither
// count is positive.
void GCNewLogin::RefreshRed4FuliRedPoint() const {
    bool any = surplusCanMultipleWelfareAdCount > 0 || surplusNoMultipleWelfareAdCount > 0;
    RedPointCounts::Set(Red2RedPointType::Red4FuLi, any ? 1 : 0);
}

void GCNewLogin::RefreshData() {
    RefreshRed4SignRedPoint();
    RefreshRed4FuliRedPoint();
    // Assigning the total to itself looks idle, but it is what copies the mapped value into the
    // preferences.
    SetTotalMoney(totalMoney);
}

namespace {
// "[1,3,5]" holds 3 but not 2. Empty or unreadable text counts as not holding the id, so false
// does not prove that the list was valid. The text is parsed on each call; avoid calling this in
// tight loops.
bool IdListHas(const std::string& json, int value) {
    if (json.empty()) return false;
    std::vector<int> ids;
    if (!engine::Json::Read(json, ids)) return false;
    return std::find(ids.begin(), ids.end(), value) != ids.end();
}
}  // namespace

bool GCNewLogin::checkCashIdList(int cashId) const {
    return IdListHas(cashedIdList, cashId);
}

bool GCNewLogin::checkClockCashIdList(int cashId) const {
    return IdListHas(clockedCashIdList, cashId);
}

// Condition type 2 counts today's ads; all other types count today's passes.
int GCNewLogin::GetTodayClockCount() const {
    return cashConditionType == 2 ? todayAdCount : todayPassCount;
}

// Builds a new list on each call, so changing it does not change the record. Empty text gives an
// empty list.
std::vector<CountdownTimeRed> GCNewLogin::CountdownTimeRedList() const {
    std::vector<CountdownTimeRed> list;
    if (!countdownTimeRedList.empty()) engine::Json::Read(countdownTimeRedList, list);
    return list;
}

// Empty and unreadable text both give nullopt, so a returned packet has always been parsed
// successfully.
std::optional<CountdownTimeRed> GCNewLogin::DownTimeRed() const {
    if (downTimeRed.empty()) return std::nullopt;
    CountdownTimeRed red;
    if (!engine::Json::Read(downTimeRed, red)) return std::nullopt;
    return red;
}

std::vector<int> GCNewLogin::haveMomentList() const {
    std::vector<int> list;
    if (!momentSignList.empty()) engine::Json::Read(momentSignList, list);
    return list;
}

// Parses the whole list for one answer; to test many moments, call haveMomentList once and search
// that.
bool GCNewLogin::isMomentHaveSign(int momentId) const {
    std::vector<int> list = haveMomentList();
    return std::find(list.begin(), list.end(), momentId) != list.end();
}

// For display only: 12.5 becomes "12.50". Calculate with the currentMoney field, which keeps the
// full value.
std::string GCNewLogin::GetCurrentMoney() const {
    return engine::Format("{0:F2}", currentMoney);
}

std::string GCNewLogin::GetCurrentGold() const {
    return std::to_string(currentGold);
}

}  // namespace vumo::cashRedPacket
