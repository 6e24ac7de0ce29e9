#pragma once
// A further analytics vendor's tracker; nothing registers it by default.
#include "analytics/DataTracker.h"

namespace VumoGames::Tracking {

class FirebaseDataTracker : public DataTracker {
public:
    static constexpr const char* kClass = "cn.vumo.plugin.FirebasePlugin";

    // Starts the plugin and sets the user label as the user property "UserABTag".
    void init(const std::string& parameters) override;
    void login() override {}
    void trackEvent(const std::string& eventName, const std::string& label,
                    const TrackParams* parameters, const TrackParams* atadInfoParameters) override;
    void trackLevel(const std::string&, const std::string&) override {}
    void userSet(const std::string&) override {}
};

}  // namespace VumoGames::Tracking
