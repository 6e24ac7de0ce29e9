// The manager's countdown timers: starters from the login record and the server tables, and
// the write-back of every tick into the login record.
#include <algorithm>

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "cashRedPacket/core/RedPacketGlobalConfig.h"
#include "cashRedPacket/core/RedPointCounts.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace vumo::cashRedPacket {
namespace {

// Server seconds are clamped: negative means over, and the end time must stay representable.
constexpr int64_t kMaxSeconds = int64_t(100) * 365 * 86400;

// Takes an end time in milliseconds, not a duration, and stops at 0 so the formatters below get no
// negative span.
int64_t RemainMs(int64_t timeMs) {
    return std::max<int64_t>(0, timeMs - engine::NowMillis());
}

}  // namespace

bool GlobalRedPacketManager::DateTimeIsCountOver(int64_t timeMs) {
    // The test is strict: in the very millisecond of the end time the count is not yet over,
    // although RemainMs already gives 0.
    return timeMs < engine::NowMillis();
}

std::string GlobalRedPacketManager::GetDateTimeCountMinute(int64_t timeMs) {
    return CountData::FormatMinutes(RemainMs(timeMs));
}

std::string GlobalRedPacketManager::GetDateTimeCountHour(int64_t timeMs) {
    return CountData::FormatHours(RemainMs(timeMs));
}

std::string GlobalRedPacketManager::GetDateTimeCountDay(int64_t timeMs) {
    return CountData::FormatDays(RemainMs(timeMs));
}

engine::DateTime GlobalRedPacketManager::ConvertTimeMillis(int64_t ms) {
    return engine::ToUtc8(ms);
}

// Turns a remaining time in seconds into an absolute end time and (re)starts the timer with it. 90
// seconds ends 90000 ms from now; -5 is raised to 0 and ends now. The upper limit is 3153600000
// seconds, more than 32 bits hold, which is why the arithmetic stays in int64_t.
void GlobalRedPacketManager::StartTimer(std::shared_ptr<CountData>& timer, int64_t seconds,
                                        CountType type, int extraParams, const char* logText) {
    seconds = std::clamp<int64_t>(seconds, 0, kMaxSeconds);
    // An existing timer is started again rather than replaced, so whoever shares the pointer
    // follows the new countdown.
    if (!timer) timer = std::make_shared<CountData>();
    engine::Log::Info(engine::Str(logText, seconds));
    timer->Init(this, engine::NowMillis() + seconds * 1000, type, extraParams);
}

void GlobalRedPacketManager::InitRedRainData() {
    if (!gcNewLogin) return;
    // RefreshCountData writes the remaining seconds back into this same field, so a later call
    // goes on from there: 300 at login with 180 written back starts again at 180. The other timers
    // with a write-back work the same way.
    StartTimer(redRainCountData, gcNewLogin->rainWaitTime, CountType::RedRain, 0,
               "初始化红包雨数据，剩余");
}

void GlobalRedPacketManager::InitCashLotteryData() {
    if (!gcNewLogin) return;
    StartTimer(cashLotteryData, gcNewLogin->surplusCashDrawTime, CountType::CashLottery, 0,
               "初始化提现转盘抽奖数据，剩余");
}

void GlobalRedPacketManager::InitCashChanceData() {
    // Two things share this name: the login record's cashChanceData holds the seconds, the
    // manager's is the timer. Without the former no timer is started.
    if (!gcNewLogin || !gcNewLogin->cashChanceData) return;
    StartTimer(cashChanceData, gcNewLogin->cashChanceData->surplusTime, CountType::CashChance, 0,
               "初始化提现机会数据，剩余时间");
}

void GlobalRedPacketManager::InitOpenPacketDatas() {
    // With no list in the record, the timers already running are left alone.
    if (!gcNewLogin || gcNewLogin->countdownTimeRedList.empty()) return;
    std::vector<CountdownTimeRed> list = gcNewLogin->CountdownTimeRedList();
    // The timers follow the server's list: one per packet, so every index a listener sees in
    // extraParams names an entry of the current list.
    for (size_t i = list.size(); i < OpenPacketDatas.size(); ++i)
        if (OpenPacketDatas[i]) OpenPacketDatas[i]->Stop();
    // Resizing only lets go of the manager's pointers, hence the Stop calls before it. Going from
    // 5 timers to a list of 3 stops indexes 3 and 4 and restarts 0 to 2; a longer list adds null
    // slots that StartTimer fills.
    OpenPacketDatas.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        StartTimer(OpenPacketDatas[i], list[i].surplusTime, CountType::OpenPackets, int(i),
                   "初始化红包倒计时数据，剩余");
    // The number of timers may have changed, so the red point is recounted now rather than at the
    // next tick.
    RefreshOpenPacketRedPoint();
}

void GlobalRedPacketManager::InitRed388CountData() {
    if (!gcNewLogin || !HookTrue(hooks.is88PlaneOpen)) return;
    StartTimer(red388CountData, gcNewLogin->singleADrawRemainTime, CountType::Get88Plane, 0,
               "初始化88数据，剩余");
}

void GlobalRedPacketManager::InitRed3100CountData() {
    if (!gcNewLogin || !RedPacketGlobalConfig::Red3100WindowIsOpen()) return;
    StartTimer(red3100CountData, gcNewLogin->singleBDrawRemainTime, CountType::Get100Plane, 0,
               "初始化100数据，剩余");
}

void GlobalRedPacketManager::InitRed3DownRedData() {
    // Shares its switch with the 88 timer, but needs a packet in the record as well.
    if (!gcNewLogin || !HookTrue(hooks.is88PlaneOpen)) return;
    std::optional<CountdownTimeRed> red = gcNewLogin->DownTimeRed();
    if (!red) return;
    StartTimer(red3DownRedData, red->surplusTime, CountType::Red3DownRed, 0,
               "初始化红包倒计时，剩余");
}

void GlobalRedPacketManager::InitRed4CanMultipleWelfareTimeData() {
    if (!gcNewLogin) return;
    StartTimer(Red4CanMultipleWelfareTimeData, gcNewLogin->surplusCanMultipleWelfareTime,
               CountType::Red4CanMultiWelfare, 0, "初始化可翻倍福利数据，剩余时间");
}

void GlobalRedPacketManager::InitRed4NoMultipleWelfareTimeData() {
    if (!gcNewLogin) return;
    StartTimer(Red4NoMultipleWelfareTimeData, gcNewLogin->surplusNoMultipleWelfareTime,
               CountType::Red4NoMultiWelfare, 0, "初始化不可翻倍福利数据，剩余时间");
}

// Needs the login record in place, since each starter reads its seconds from there. At 0 seconds
// the cash lottery timer is not started at all, while the two welfare timers start and end at
// once. The remaining timers have to be started through their own Init methods.
void GlobalRedPacketManager::StartLoginTimers() {
    if (!gcNewLogin) return;
    if (gcNewLogin->cashChanceData) InitCashChanceData();
    if (gcNewLogin->surplusCashDrawTime > 0) InitCashLotteryData();
    InitRed4CanMultipleWelfareTimeData();
    InitRed4NoMultipleWelfareTimeData();
}

void GlobalRedPacketManager::RefreshCountData(const CountData& timer) {
    // Handled before the login check because this red point is worked out from the timers alone.
    if (timer.countType == CountType::OpenPackets) {
        RefreshOpenPacketRedPoint();
        return;
    }
    GCNewLogin* login = gcNewLogin.get();
    if (!login) return;
    // The cast drops any fraction, so 59.9 seconds left is stored as 59.
    auto whole = [](const std::shared_ptr<CountData>& own) { return int(own->remainSeconds); };
    // The argument only selects the case; the value is read from the manager's own timer of that
    // kind.
    switch (timer.countType) {
        case CountType::RedRain:
            if (redRainCountData) login->rainWaitTime = whole(redRainCountData);
            break;
        case CountType::CashLottery:
            if (cashLotteryData) login->surplusCashDrawTime = whole(cashLotteryData);
            break;
        case CountType::CashChance:
            if (cashChanceData && login->cashChanceData)
                login->cashChanceData->surplusTime = whole(cashChanceData);
            break;
        case CountType::Get88Plane:
            if (red388CountData) login->singleADrawRemainTime = whole(red388CountData);
            break;
        case CountType::Get100Plane:
            // Red3100WindowIsOverDue compares this stored number with 0, so the write-back is what
            // lets it notice the end of the countdown.
            if (red3100CountData) login->singleBDrawRemainTime = whole(red3100CountData);
            break;
        // Red3DownRed and the two welfare timers end up here: their remaining time is not stored
        // in the record.
        default:
            break;
    }
}

void GlobalRedPacketManager::RefreshOpenPacketRedPoint() {
    if (OpenPacketDatas.empty()) return;
    int ended = 0;
    // Null slots are skipped. Timers with 12, 0 and 0 seconds left give a red point of 2.
    for (const auto& timer : OpenPacketDatas)
        if (timer && timer->remainSeconds <= 0) ++ended;
    RedPointCounts::Set(Red2RedPointType::CountDownRed, ended);
}

}  // namespace vumo::cashRedPacket
