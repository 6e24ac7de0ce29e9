/*
 * Turns analytics calls into data that a test can check afterwards. The constructor empties the
 * tracker registry and adds this object, and the destructor empties it again. trackEvent fills two
 * parallel lists, names for checks of order and events for the parameters that Count searches; the
 * other callbacks record nothing. Copying is deleted, since a copy's destructor would empty the
 * registry under the original.
 */
#pragma once
// Records what the analytics fan-out sends while it lives (registered as its only tracker).
#include <string>
#include <vector>

#include "analytics/DataTracker.h"
#include "analytics/DataTrackingManager.h"

namespace gamefakes {

struct EventLog : VumoGames::Tracking::DataTracker {
    struct Event {
        std::string name;
        VumoGames::Tracking::TrackParams params;
    };
    std::vector<std::string> names;
    std::vector<Event> events;

    EventLog() {
        VumoGames::Tracking::DataTrackingManager::UnregisterAll();
        VumoGames::Tracking::DataTrackingManager::RegisterTracker(*this);
    }
    ~EventLog() override { VumoGames::Tracking::DataTrackingManager::UnregisterAll(); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // How many `name` events carried `key` = `value`.
    int Count(const std::string& name, const std::string& key, const std::string& value) const {
        int n = 0;
        for (const Event& e : events) {
            if (e.name != name) continue;
            for (const auto& [k, v] : e.params)
                if (k == key && v == value) ++n;
        }
        return n;
    }

    void init(const std::string&) override {}
    void login() override {}
    void trackEvent(const std::string& name, const std::string&,
                    const VumoGames::Tracking::TrackParams* params,
                    const VumoGames::Tracking::TrackParams*) override {
        names.push_back(name);
        // A null params pointer is stored as an empty set, so index i means the same call in names
        // and in events.
        events.push_back({name, params ? *params : VumoGames::Tracking::TrackParams{}});
    }
    void trackLevel(const std::string&, const std::string&) override {}
    void userSet(const std::string&) override {}
};

}  // namespace gamefakes
