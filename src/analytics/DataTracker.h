#pragma once
// An analytics tracker: every event of the game reaches each registered tracker.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VumoGames::Tracking {

// Event parameters as text pairs, in the order they were given.
using TrackParams = std::vector<std::pair<std::string, std::string>>;

// The value of `key`, or null.
const std::string* FindParam(const TrackParams& params, std::string_view key);
// A JSON object of the pairs in order, written by a JSON writer (values stay text).
std::string ParamsToJson(const TrackParams& params);

class DataTracker {
public:
    virtual ~DataTracker() = default;
    virtual void init(const std::string& parameters) = 0;
    virtual void login() = 0;
    // `label` is the player's user label; either parameter set may be absent (null).
    // `atadInfoParameters` carries ad-impression data, under "callbackInfo" a JSON object.
    virtual void trackEvent(const std::string& eventName, const std::string& label,
                            const TrackParams* parameters,
                            const TrackParams* atadInfoParameters) = 0;
    virtual void trackLevel(const std::string& type, const std::string& level) = 0;
    // A JSON object text of user properties.
    virtual void userSet(const std::string& parameters) = 0;
};

}  // namespace VumoGames::Tracking
