/*
 * Hands one lazily built tracker, alive until the process exits, to the tracking manager's list.
 */
#include "analytics/AdjustDataTracker.h"

#include "analytics/DataTrackingManager.h"

namespace VumoGames::Tracking {

AdjustDataTracker& AdjustDataTracker::Instance() {
    static AdjustDataTracker tracker;
    return tracker;
}

void AdjustDataTracker::StartUp() {
    DataTrackingManager::RegisterTracker(Instance());
}

}  // namespace VumoGames::Tracking
