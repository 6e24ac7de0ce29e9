#pragma once
// One red-packet countdown: the server sends the seconds left, the timer keeps the end time,
// ticks once a second on its owner's routines, broadcasts every tick and its end on
// GlobalRedPacketManager::countEvent and keeps the display text in its type's format.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Component;
}

namespace vumo::cashRedPacket {

enum class CountType {
    RedRain = 0,
    CashLottery = 1,
    CashChance = 2,
    OpenPackets = 3,
    Get88Plane = 4,
    Get100Plane = 5,
    Red3DownRed = 6,
    Red4CanMultiWelfare = 7,
    Red4NoMultiWelfare = 8,
};

class CountData : public std::enable_shared_from_this<CountData> {
public:
    engine::Handle<engine::Component> owner;
    int64_t overTime = 0;  // end time, ms since the epoch
    std::string countStr;
    bool isCountOver = false;
    CountType countType = CountType::RedRain;
    double remainSeconds = 0;
    int extraParams = 0;  // OpenPackets: index of the countdown red packet
    engine::RoutineHandle tickRoutine;

    // (Re)starts the timer. A running tick keeps going and reads the new end time next second.
    void Init(engine::Component* owner, int64_t overTime, CountType countType, int extraParams);
    // Ends the timer at once (text at its end value, broadcast).
    void OverTime();
    // Stops the tick quietly (no broadcast); the timer keeps its last state.
    void Stop();
    bool IsRunning() const { return running_; }

    // Display texts of a remaining time: "mm:ss", "hh:mm:ss", "d天 hh:mm:ss" (components of
    // the time span: the minute format drops hours, the hour format drops days).
    static std::string FormatMinutes(int64_t remainMs);
    static std::string FormatHours(int64_t remainMs);
    static std::string FormatDays(int64_t remainMs);
    static std::string RunningText(CountType type, int64_t remainMs);
    static const char* EndText(CountType type);

private:
    friend struct CountDataTick;
    void Tick(int64_t now);
    void Broadcast();

    bool running_ = false;
    uint64_t generation_ = 0;  // which tick routine is the current one
};

}  // namespace vumo::cashRedPacket
