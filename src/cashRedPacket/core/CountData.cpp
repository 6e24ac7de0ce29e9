/*
 * Counts down to an end time in a coroutine that wakes once a second, and broadcasts the timer at
 * each step. Init stores the end time and starts the routine on the owner component; a step then
 * either ticks or, once the end has passed, calls OverTime. The running_ flag marks a live
 * routine, while generation_ tells the current routine from a stale one, so cleanup of an old run
 * cannot undo a restart.
 */
#include "cashRedPacket/core/CountData.h"

#include <cstdio>

#include "cashRedPacket/core/GlobalRedPacketManager.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace vumo::cashRedPacket {
namespace {

struct Parts {
    int64_t days;
    int hours, minutes, seconds;
};

// Part seconds are cut, not rounded, and negative time counts as zero. 93784000 ms is 93784 s: 1
// day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes, 4 seconds.
Parts Split(int64_t remainMs) {
    if (remainMs < 0) remainMs = 0;
    int64_t total = remainMs / 1000;
    return {total / 86400, int(total / 3600 % 24), int(total / 60 % 60), int(total % 60)};
}

}  // namespace

// The tick routine holds the timer weakly: the manager owns both, in no fixed order of
// destruction. Its guard clears the running mark however the routine ends.
struct CountDataTick {
    struct Guard {
        std::weak_ptr<CountData> timer;
        uint64_t generation;
        ~Guard() {
            // A restart from inside the end broadcast belongs to a newer routine.
            if (auto t = timer.lock(); t && t->generation_ == generation) {
                t->running_ = false;
                t->tickRoutine = {};
            }
        }
    };

    static engine::Routine Run(std::weak_ptr<CountData> weak, uint64_t generation) {
        Guard guard{weak, generation};
        while (true) {
            {
                // The strong reference lives only in this block, so the sleeping routine does not
                // keep the timer alive.
                std::shared_ptr<CountData> timer = weak.lock();
                if (!timer || timer->generation_ != generation) co_return;
                int64_t now = engine::NowMillis();
                // Strictly past the end: a step at exactly overTime still ticks with zero left,
                // and the end comes a step later.
                if (timer->overTime < now) {
                    // Ends here; the guard forgets the routine, nothing stops it from inside.
                    timer->running_ = false;
                    timer->tickRoutine = {};
                    timer->OverTime();
                    co_return;
                }
                timer->Tick(now);
            }
            co_await engine::WaitSeconds{1};
        }
    }
};

void CountData::Init(engine::Component* ownerComponent, int64_t end, CountType type, int extra) {
    owner = engine::Handle<engine::Component>(ownerComponent);
    overTime = end;
    countType = type;
    extraParams = extra;
    // An end time already in the past is not caught here; the routine's next step ends it.
    if (overTime == engine::NowMillis()) {
        OverTime();
        return;
    }
    isCountOver = false;
    if (running_ || !ownerComponent) return;
    // Set before the start in case the first step runs, or even ends the timer, inside
    // StartRoutine; the handle is then kept only if this run is still the current one.
    running_ = true;
    uint64_t generation = ++generation_;
    engine::RoutineHandle handle =
        ownerComponent->StartRoutine(CountDataTick::Run(weak_from_this(), generation), "CountData");
    if (running_ && generation_ == generation) tickRoutine = handle;
}

void CountData::OverTime() {
    isCountOver = true;
    if (running_) {
        running_ = false;
        // The fields are settled before StopRoutine, because destroying the routine runs its guard
        // on them.
        engine::RoutineHandle handle = tickRoutine;
        tickRoutine = {};
        if (engine::Component* c = owner.Get()) c->StopRoutine(handle);
    }
    remainSeconds = 0;
    countStr = EndText(countType);
    // Comes last, so the state set by a listener that calls Init again is not overwritten here.
    Broadcast();
}

void CountData::Stop() {
    if (!running_) return;
    running_ = false;
    // A routine that still gets a step sees the new number and returns without a broadcast.
    ++generation_;
    engine::RoutineHandle handle = tickRoutine;
    tickRoutine = {};
    if (engine::Component* c = owner.Get()) c->StopRoutine(handle);
}

void CountData::Tick(int64_t now) {
    isCountOver = false;
    int64_t remainMs = overTime - now;
    countStr = RunningText(countType, remainMs);
    remainSeconds = double(remainMs) / 1000.0;
    Broadcast();
}

void CountData::Broadcast() {
    GlobalRedPacketManager::countEvent.BroadCastEvent(*this);
}

std::string CountData::FormatMinutes(int64_t remainMs) {
    Parts p = Split(remainMs);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", p.minutes, p.seconds);
    return text;
}

std::string CountData::FormatHours(int64_t remainMs) {
    Parts p = Split(remainMs);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", p.hours, p.minutes, p.seconds);
    return text;
}

std::string CountData::FormatDays(int64_t remainMs) {
    Parts p = Split(remainMs);
    char text[48];
    std::snprintf(text, sizeof text, "%lld天 %02d:%02d:%02d", static_cast<long long>(p.days),
                  p.hours, p.minutes, p.seconds);
    return text;
}

// Group the types as EndText does, or the text changes its format when the timer ends.
std::string CountData::RunningText(CountType type, int64_t remainMs) {
    switch (type) {
        case CountType::Get88Plane:
        case CountType::Get100Plane:
            return FormatDays(remainMs);
        case CountType::OpenPackets:
            return FormatHours(remainMs);
        default:
            return FormatMinutes(remainMs);
    }
}

const char* CountData::EndText(CountType type) {
    switch (type) {
        case CountType::Get88Plane:
        case CountType::Get100Plane:
            return "00天00:00:00";
        case CountType::OpenPackets:
            return "00:00:00";
        default:
            return "00:00";
    }
}

}  // namespace vumo::cashRedPacket
