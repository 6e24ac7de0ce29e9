/*
 * Sorts tasks by ascending GetPower, with one comparison serving both direct callers and the sort.
 */
#include "cashRedPacket/core/ReverseComparer.h"

#include <algorithm>

namespace vumo::cashRedPacket {

int ReverseComparer::Compare(const TaskTemplate& x, const TaskTemplate& y) {
    // Powers 1 and 3 give -2, so x comes first.
    return x.GetPower() - y.GetPower();
}

std::vector<TaskTemplate> ReverseComparer::Sorted(std::vector<TaskTemplate> tasks) {
    std::stable_sort(tasks.begin(), tasks.end(), ReverseComparer{});
    return tasks;
}

}  // namespace vumo::cashRedPacket
