/*
 * Keeps one count per kind in an array indexed by the enum's value and broadcasts what Set stores;
 * Reset broadcasts nothing.
 */
#include "cashRedPacket/core/RedPointCounts.h"

namespace vumo::cashRedPacket {

void RedPointCounts::Set(Red2RedPointType type, int count) {
    int index = int(type);
    if (index < 0 || index >= kKinds) return;
    counts_[index] = count;
    // Stored first, so a listener calling Get sees the new count.
    event.BroadCastEvent(type, count);
}

int RedPointCounts::Get(Red2RedPointType type) {
    int index = int(type);
    return index < 0 || index >= kKinds ? 0 : counts_[index];
}

void RedPointCounts::Reset() {
    counts_.fill(0);
}

}  // namespace vumo::cashRedPacket
