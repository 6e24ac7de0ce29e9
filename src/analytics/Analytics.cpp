#include "analytics/Analytics.h"

#include "analytics/AdjustDataTracker.h"
#include "analytics/DataTrackingManager.h"
#include "analytics/RewardAdCloseHandler.h"
#include "analytics/ThinkingDataTracker.h"
#include "analytics/VumoDataTracker.h"

namespace VumoGames::Tracking {

void StartAnalytics() {
    DataTrackingManager::StartUp();
    DataTrackingManager::Instance();  // its own reports: entering the game, focus, end of use
    VumoDataTracker::StartUp();
    ThinkingDataTracker::StartUp();
    AdjustDataTracker::StartUp();
    RewardAdCloseHandler::StartUp();
}

}  // namespace VumoGames::Tracking
