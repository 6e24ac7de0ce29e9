#pragma once
// Runs the analytics start-up once the engine is up, in this order: the fan-out (and its
// vendor services), the maker's tracker, the analytics vendor's tracker, the attribution
// tracker and the rewarded-close handler.
namespace VumoGames::Tracking {

void StartAnalytics();

}  // namespace VumoGames::Tracking
