#pragma once
// The display order of a task list: claimable tasks (state 1) first, then open ones, then
// claimed ones (state 2).
#include <vector>

#include "cashRedPacket/core/GCInitModel.h"

namespace vumo::cashRedPacket {

class ReverseComparer {
public:
    // Negative when `x` comes before `y`, 0 when they share a place, positive after.
    static int Compare(const TaskTemplate& x, const TaskTemplate& y);
    // A strict weak ordering for the standard sorts.
    bool operator()(const TaskTemplate& x, const TaskTemplate& y) const {
        return Compare(x, y) < 0;
    }
    // A sorted copy; tasks that share a place keep the server's order.
    static std::vector<TaskTemplate> Sorted(std::vector<TaskTemplate> tasks);
};

}  // namespace vumo::cashRedPacket
