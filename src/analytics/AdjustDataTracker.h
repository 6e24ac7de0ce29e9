#pragma once
// The attribution vendor's tracker: registered at start-up, it sends nothing itself.
#include "analytics/DataTracker.h"

namespace VumoGames::Tracking {

class AdjustDataTracker : public DataTracker {
public:
    static AdjustDataTracker& Instance();
    // Start-up: registers the tracker.
    static void StartUp();

    void init(const std::string&) override {}
    void login() override {}
    void trackEvent(const std::string&, const std::string&, const TrackParams*,
                    const TrackParams*) override {}
    void trackLevel(const std::string&, const std::string&) override {}
    void userSet(const std::string&) override {}
};

}  // namespace VumoGames::Tracking
