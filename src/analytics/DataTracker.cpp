/*
 * Looks up event parameters and writes them as JSON text.
 */
#include "analytics/DataTracker.h"

#include <nlohmann/json.hpp>

namespace VumoGames::Tracking {

const std::string* FindParam(const TrackParams& params, std::string_view key) {
    for (const auto& [k, v] : params)
        if (k == key) return &v;
    return nullptr;
}

std::string ParamsToJson(const TrackParams& params) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // A repeated key keeps its first position but takes the last value, whereas FindParam returns
    // the first.
    for (const auto& [k, v] : params) object[k] = v;
    // Invalid UTF-8 is replaced; the default handler would throw.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace VumoGames::Tracking
