/*
 * Converts between epoch milliseconds and date-time text that carries its zone offset, so a stored
 * moment stays the same moment when the device's time zone changes.
 */
#include "game/blast/RoundTripTime.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/DateTime.h"

namespace blast {

std::string FormatRoundTrip(int64_t ms) {
    engine::DateTime local = engine::ToLocal(ms);
    // Reading the local clock time as if it were UTC gives a difference equal to the zone offset:
    // 8 hours ahead is 28800000 ms, or 480 minutes, written +08:00.
    int64_t offsetMin = (engine::FromUtc(local) - ms) / 60000;
    std::string text = engine::FormatDateTime(local, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff");
    char zone[16];
    int64_t a = std::llabs(offsetMin);
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offsetMin < 0 ? '-' : '+', int(a / 60),
                  int(a % 60));
    return text + zone;
}

std::optional<int64_t> ParseRoundTrip(std::string_view text) {
    size_t t = text.find('T');
    if (t == std::string_view::npos) t = text.find(' ');
    if (t == std::string_view::npos) return std::nullopt;
    std::optional<int64_t> offsetMs;
    // Searched from the time part on, because the dashes in the date would otherwise be taken for
    // a zone sign.
    size_t sign = text.find_first_of("+-", t);
    std::string_view main = text;
    if (sign != std::string_view::npos) {
        std::string_view zone = text.substr(sign + 1);
        int h = 0, m = 0;
        if (zone.size() != 5 || zone[2] != ':' ||
            std::sscanf(std::string(zone).c_str(), "%2d:%2d", &h, &m) != 2 || h > 14 || m > 59)
            return std::nullopt;
        offsetMs = (int64_t(h) * 60 + m) * 60000 * (text[sign] == '-' ? -1 : 1);
        main = text.substr(0, sign);
    } else if (!text.empty() && text.back() == 'Z') {
        offsetMs = 0;
        main = text.substr(0, text.size() - 1);
    }
    engine::DateTime dt;
    if (!engine::ParseDateTime(main, dt)) return std::nullopt;
    // The offset is subtracted to get back to UTC: 12:34 at +08:00 is 04:34 UTC.
    if (offsetMs) return engine::FromUtc(dt) - *offsetMs;
    return engine::FromLocal(dt);
}

}  // namespace blast
