/*
 * Converts between epoch milliseconds and calendar fields, and formats and parses those fields as
 * text. UTC conversions go through a pure day count, UTC+8 adds a fixed shift to them, and local
 * time relies on the C library's zone rules. A DateTime does not record its zone, so a value must
 * be converted back by the function matching the one that made it. The clock can be pinned, which
 * affects NowMillis only.
 */
#include "engine/core/DateTime.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kUtc8Ms = 8 * 3'600'000;

std::atomic<bool> overridden{false};
std::atomic<int64_t> overrideMs{0};

int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division truncates toward zero, so one is taken off when signs differ and a remainder is
    // left: -1 / 1000 gives 0, but the floor is -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Proleptic Gregorian calendar <-> days since 1970-01-01 (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month formula free of leap cases.
    y -= m <= 2;
    // The calendar repeats every 400 years, or 146097 days; the -399 makes the division round down
    // for negative years.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Days since 1 March: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 1 March of year 0 to 1970-01-01, so that date comes out as
    // 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, DateTime& t) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes the leap days out of the day count first, so that dividing by 365 gives the year
    // within the era, 0 to 399.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March: day 306 gives 1532 / 153 = 10, which becomes January below.
    int64_t mp = (5 * doy + 2) / 153;
    t.day = int(doy - (153 * mp + 2) / 5 + 1);
    t.month = int(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the shift that counted January and February in the previous year.
    t.year = int(yoe + era * 400 + (t.month <= 2));
}

void FillWeekAndYearDay(DateTime& t) {
    int64_t days = DaysFromCivil(t.year, t.month, t.day);
    // The floor keeps days before 1970 within 0 to 6: day -5 gives -1 + 7 = 6, a Saturday.
    t.dayOfWeek = int(days + 4 - FloorDiv(days + 4, 7) * 7);  // 1970-01-01 was a Thursday
    t.dayOfYear = int(days - DaysFromCivil(t.year, 1, 1) + 1);
}

// Day count of (year, month) after carrying months beyond 1..12 into the year.
int64_t DaysOf(const DateTime& t) {
    // Month 14 of 2023 has m0 = 13, which carries one year and leaves February 2024; month 0
    // becomes December of the year before.
    int64_t m0 = int64_t(t.month) - 1;
    int64_t y = t.year + FloorDiv(m0, 12);
    int m = int(m0 - FloorDiv(m0, 12) * 12) + 1;
    // The day is added to the first of the month unchecked, so 32 January lands on 1 February and
    // day 0 on the previous month's last day.
    return DaysFromCivil(y, m, 1) + t.day - 1;
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// `width` is a minimum that pads with zeros and never cuts digits; the minus sign is not counted,
// so -5 at width 2 gives "-05".
void AppendNumber(std::string& out, int64_t v, int width) {
    if (v < 0) {
        out += '-';
        v = -v;
    }
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    for (int n = int(r.ptr - buf); n < width; ++n) out += '0';
    out.append(buf, r.ptr);
}

constexpr const char* kMonthNames[] = {"一月", "二月", "三月", "四月", "五月",   "六月",
                                       "七月", "八月", "九月", "十月", "十一月", "十二月"};
constexpr const char* kDayNames[] = {"日", "一", "二", "三", "四", "五", "六"};

std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd':
            return "yyyy/M/d";
        case 'D':
            return "yyyy'年'M'月'd'日'";
        case 't':
            return "H:mm";
        case 'T':
            return "H:mm:ss";
        case 'f':
            return "yyyy'年'M'月'd'日' H:mm";
        case 'F':
            return "yyyy'年'M'月'd'日' H:mm:ss";
        case 'g':
            return "yyyy/M/d H:mm";
        case 'G':
            return "yyyy/M/d H:mm:ss";
        case 'M':
        case 'm':
            return "M'月'd'日'";
        case 'Y':
        case 'y':
            return "yyyy'年'M'月'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
        default:
            // An empty result tells FormatDateTime that the letter is no standard pattern, so it
            // is read as a custom specifier.
            return {};
    }
}

DateTime FromTm(const std::tm& tm, int ms) {
    DateTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.millisecond = ms;
    t.dayOfWeek = tm.tm_wday;
    t.dayOfYear = tm.tm_yday + 1;
    return t;
}

// Reads 1..maxDigits digits.
bool ReadDigits(std::string_view s, size_t& i, int maxDigits, int& out, int* digitsRead = nullptr) {
    // Stops at maxDigits even if more digits follow, leaving them for the caller's next check to
    // reject. At most seven are asked for, which fits an int.
    size_t start = i;
    int v = 0;
    while (i < s.size() && i - start < size_t(maxDigits) && s[i] >= '0' && s[i] <= '9')
        v = v * 10 + (s[i++] - '0');
    if (digitsRead) *digitsRead = int(i - start);
    out = v;
    return i > start;
}

}  // namespace

int64_t NowMillis() {
    // The acquire pairs with the release in SetNowOverride: whoever sees the flag set also sees
    // the value stored before it.
    if (overridden.load(std::memory_order_acquire)) return overrideMs.load();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SetNowOverride(std::optional<int64_t> ms) {
    // The value must be stored before the flag, or another thread could read a pinned clock with a
    // stale time.
    overrideMs = ms.value_or(0);
    overridden.store(ms.has_value(), std::memory_order_release);
}

DateTime ToUtc(int64_t ms) {
    DateTime t;
    // Rounding down keeps `rem` non-negative before 1970: -1 ms is day -1 with 86'399'999 ms left,
    // so 1969-12-31 23:59:59.999.
    int64_t days = FloorDiv(ms, kDayMs);
    int64_t rem = ms - days * kDayMs;
    CivilFromDays(days, t);
    t.hour = int(rem / 3'600'000);
    t.minute = int(rem / 60'000 % 60);
    t.second = int(rem / 1000 % 60);
    t.millisecond = int(rem % 1000);
    FillWeekAndYearDay(t);
    return t;
}

DateTime ToUtc8(int64_t ms) {
    return ToUtc(ms + kUtc8Ms);
}

DateTime ToLocal(int64_t ms) {
    int64_t secs = FloorDiv(ms, 1000);
    std::time_t tt = std::time_t(secs);
    std::tm tm{};
    // A time the C library cannot convert comes back with UTC fields instead.
    if (!localtime_r(&tt, &tm)) return ToUtc(ms);
    return FromTm(tm, int(ms - secs * 1000));
}

int64_t FromUtc(const DateTime& t) {
    // Nothing is range checked; hour 25 simply adds 25 hours and so reaches the next day.
    return DaysOf(t) * kDayMs + int64_t(t.hour) * 3'600'000 + int64_t(t.minute) * 60'000 +
           int64_t(t.second) * 1000 + t.millisecond;
}

int64_t FromUtc8(const DateTime& t) {
    return FromUtc(t) - kUtc8Ms;
}

int64_t FromLocal(const DateTime& t) {
    // std::tm has no milliseconds, so whole seconds are carried over: 1500 ms becomes 1 s and 500
    // ms, -1 ms becomes -1 s and 999 ms.
    int64_t msCarry = FloorDiv(t.millisecond, 1000);
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = int(t.second + msCarry);
    tm.tm_isdst = -1;  // let the zone rules decide whether summer time applies
    std::time_t secs = mktime(&tm);
    return int64_t(secs) * 1000 + (t.millisecond - msCarry * 1000);
}

std::string FormatDateTime(const DateTime& t, std::string_view pattern) {
    if (pattern.empty()) pattern = StandardPattern('G');
    // Only a pattern of exactly one letter is looked up, which is why "%d" reaches the custom day
    // specifier while "d" means the short date.
    if (pattern.size() == 1 && !StandardPattern(pattern[0]).empty())
        pattern = StandardPattern(pattern[0]);
    std::string out;
    out.reserve(pattern.size() + 8);
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // A run of the same character forms one token, and its length selects the form: "yyyy" is
        // read once with count 4.
        size_t n = 1;
        while (i + n < pattern.size() && pattern[i + n] == c) ++n;
        int count = int(n);
        switch (c) {
            case 'y':
                if (count <= 2)
                    AppendNumber(out, t.year % 100, count);
                else
                    AppendNumber(out, t.year, count);
                break;
            case 'M':
                if (count <= 2) {
                    AppendNumber(out, t.month, count);
                } else if (count == 3) {
                    AppendNumber(out, t.month, 1);
                    out += "月";
                } else if (t.month >= 1 && t.month <= 12) {
                    out += kMonthNames[t.month - 1];
                }
                break;
            case 'd':
                if (count <= 2) {
                    AppendNumber(out, t.day, count);
                } else if (t.dayOfWeek >= 0 && t.dayOfWeek < 7) {
                    out += count == 3 ? "周" : "星期";
                    out += kDayNames[t.dayOfWeek];
                }
                break;
            case 'h':
                // Hours 0 and 12 both show as 12 and 13 shows as 1; runs longer than two letters
                // pad as two.
                AppendNumber(out, t.hour % 12 == 0 ? 12 : t.hour % 12, std::min(count, 2));
                break;
            case 'H':
                AppendNumber(out, t.hour, std::min(count, 2));
                break;
            case 'm':
                AppendNumber(out, t.minute, std::min(count, 2));
                break;
            case 's':
                AppendNumber(out, t.second, std::min(count, 2));
                break;
            case 'f':
            case 'F': {
                char digits[8];
                // 45 ms becomes 450000 and the digits 0450000, so "fff" shows 045. For 120 ms,
                // "FFF" drops the trailing zero and shows 12.
                int fraction = t.millisecond * 10000;  // seven digits, as ticks would give
                for (int k = 6; k >= 0; --k, fraction /= 10) digits[k] = char('0' + fraction % 10);
                int shown = std::min(count, 7);
                if (c == 'F') {
                    while (shown > 0 && digits[shown - 1] == '0') --shown;
                    // An empty optional fraction takes its separator with it.
                    if (shown == 0 && !out.empty() && out.back() == '.') out.pop_back();
                }
                out.append(digits, size_t(shown));
                break;
            }
            case 't':
                out += count == 1 ? (t.hour < 12 ? "上" : "下") : (t.hour < 12 ? "上午" : "下午");
                break;
            case '\'':
            case '"': {
                // A quote without its partner takes the rest of the pattern as literal text.
                size_t end = pattern.find(c, i + 1);
                if (end == std::string_view::npos) end = pattern.size();
                out.append(pattern.substr(i + 1, end - i - 1));
                i = std::min(end + 1, pattern.size());
                continue;
            }
            case '\\':
                if (i + 1 < pattern.size()) out += pattern[i + 1];
                // May step past the end after a lone final backslash, which ends the loop with
                // nothing added.
                i += 2;
                continue;
            case '%':
                ++i;  // "%d" is the single custom specifier d
                continue;
            default:
                out.append(pattern.substr(i, n));
                break;
        }
        i += n;
    }
    return out;
}

std::string ShortDate(const DateTime& t) {
    return FormatDateTime(t, "yyyy/M/d");
}
std::string GeneralDateTime(const DateTime& t) {
    return FormatDateTime(t, "yyyy/M/d H:mm:ss");
}

bool ParseDateTime(std::string_view s, DateTime& out) {
    constexpr std::string_view spaces = " \t\r\n";
    size_t b = s.find_first_not_of(spaces);
    if (b == std::string_view::npos) return false;
    s = s.substr(b, s.find_last_not_of(spaces) - b + 1);

    // Parsed into a local value so that `out` changes only once every check has passed.
    DateTime t;
    size_t i = 0;
    int digits = 0;
    if (!ReadDigits(s, i, 4, t.year, &digits) || digits != 4 || i >= s.size()) return false;
    char sep = s[i++];
    if (sep != '/' && sep != '-') return false;
    // The second separator must equal the first, so "2024/1-5" is refused.
    if (!ReadDigits(s, i, 2, t.month) || i >= s.size() || s[i++] != sep) return false;
    if (!ReadDigits(s, i, 2, t.day)) return false;
    if (i < s.size()) {
        if (s[i] != ' ' && s[i] != 'T') return false;
        while (i < s.size() && (s[i] == ' ' || s[i] == 'T')) ++i;
        if (!ReadDigits(s, i, 2, t.hour) || i >= s.size() || s[i++] != ':') return false;
        if (!ReadDigits(s, i, 2, t.minute)) return false;
        if (i < s.size() && s[i] == ':') {
            ++i;
            if (!ReadDigits(s, i, 2, t.second)) return false;
            if (i < s.size() && s[i] == '.') {
                ++i;
                int fraction = 0;
                if (!ReadDigits(s, i, 7, fraction, &digits)) return false;
                // Scales any digit count to milliseconds: "5" becomes 500, and "1234567" is cut to
                // 123.
                for (; digits < 3; ++digits) fraction *= 10;
                for (; digits > 3; --digits) fraction /= 10;
                t.millisecond = fraction;
            }
        }
        // A trailing Z is accepted but changes no field; the caller chooses the zone through the
        // From function it uses.
        if (i < s.size() && s[i] == 'Z') ++i;
        if (i != s.size()) return false;
    }
    // The month test must come before DaysInMonth, which uses the month as an array index.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59)
        return false;
    FillWeekAndYearDay(t);
    out = t;
    return true;
}

int DaysBetween(int64_t fromMs, int64_t toMs) {
    DateTime a = ToLocal(fromMs), b = ToLocal(toMs);
    // Compares dates, not elapsed time: from 23:59 to 00:01 the next morning counts as one day.
    return int(DaysFromCivil(b.year, b.month, b.day) - DaysFromCivil(a.year, a.month, a.day));
}

bool SameDay(int64_t aMs, int64_t bMs) {
    return DaysBetween(aMs, bMs) == 0;
}

double TotalMinutesBetween(int64_t fromMs, int64_t toMs) {
    return double(toMs - fromMs) / 60000.0;
}

}  // namespace engine
