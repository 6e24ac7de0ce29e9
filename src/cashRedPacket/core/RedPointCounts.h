#pragma once
// The process-wide table of red-point counts (the badges that say something can be claimed).
// The login record, the task lists and the timers set counts here; badges listen to `event`.
#include <array>

#include "framework/ui/FEvent.h"

namespace vumo::cashRedPacket {

enum class Red2RedPointType {
    None = 0,
    task1 = 1,
    task2 = 2,
    taskMoment = 3,
    AllTask = 4,
    CountDownRed = 5,
    Red388Plane = 6,
    Red3100Plane = 7,
    task2AndMoment = 8,
    Red4Sign = 9,
    Red4FuLi = 10,
    Red4SevenSign = 11,
    Red4TenSign = 12,
};

class RedPointCounts {
public:
    static constexpr int kKinds = 13;
    // Stores the count and broadcasts it.
    static void Set(Red2RedPointType type, int count);
    // The last count set (0 before any).
    static int Get(Red2RedPointType type);
    static void Reset();

    static inline vumo::uiframework::FEvent<Red2RedPointType, int> event;

private:
    static inline std::array<int, kKinds> counts_{};
};

}  // namespace vumo::cashRedPacket
