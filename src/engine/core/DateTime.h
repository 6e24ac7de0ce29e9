#pragma once
// Wall-clock time: milliseconds since the Unix epoch (UTC) and calendar dates in local, UTC
// or China time, with the date notation of the game's texts (zh-CN conventions).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Current UTC time in milliseconds since the epoch.
int64_t NowMillis();
// Tests pin the clock; nullopt returns to the system clock.
void SetNowOverride(std::optional<int64_t> ms);

struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday
    int dayOfYear = 1;  // 1 = January 1st
};

DateTime ToLocal(int64_t ms);
DateTime ToUtc(int64_t ms);
DateTime ToUtc8(int64_t ms);  // China standard time, a fixed UTC+8 all year
// Fields out of range carry over (day 32 is the next month's first); weekday fields ignored.
int64_t FromLocal(const DateTime& t);
int64_t FromUtc(const DateTime& t);
int64_t FromUtc8(const DateTime& t);

// Custom patterns: yyyy yy y MM M MMM MMMM dd d ddd dddd HH H hh h mm m ss s f.. F.. tt t,
// 'quoted' literals, \-escapes, anything else literal ("MM月dd日"). A one-letter pattern is a
// standard one: d D t T g G s u M Y.
std::string FormatDateTime(const DateTime& t, std::string_view pattern);
std::string ShortDate(const DateTime& t);        // "yyyy/M/d"
std::string GeneralDateTime(const DateTime& t);  // "yyyy/M/d H:mm:ss"

// Reads "yyyy/M/d H:mm:ss", "yyyy-MM-dd HH:mm:ss" (also 'T', fractions, no seconds) and
// "yyyy/M/d"; false, leaving `out` as it was, on anything else or an impossible date.
bool ParseDateTime(std::string_view text, DateTime& out);

// Calendar days from the local date of `fromMs` to that of `toMs` (negative when earlier).
int DaysBetween(int64_t fromMs, int64_t toMs);
bool SameDay(int64_t aMs, int64_t bMs);  // same local calendar date
double TotalMinutesBetween(int64_t fromMs, int64_t toMs);

}  // namespace engine
