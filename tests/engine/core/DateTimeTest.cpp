/*
 * Checks conversion between millisecond timestamps and calendar fields in UTC, UTC+8 and the local
 * zone, then formatting, parsing and the clock override. Timestamps count from the start of 1970
 * and may be negative. Local tests change the process's time zone through a scoped guard, and the
 * clock test lifts its override before it reads real time.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

namespace engine {
namespace {

// Sets TZ for one test and restores the previous zone afterwards.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        // The old value is copied before setenv runs, since the pointer from getenv may not
        // survive the change. The flag tells an unset variable from an empty one, so the
        // destructor can restore either.
        if (const char* old = std::getenv("TZ")) previous = old, hadPrevious = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedZone() {
        if (hadPrevious)
            setenv("TZ", previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string previous;
    bool hadPrevious = false;
};

// Stores the fields as given, without range checks or carrying, and does not work out the day of
// the week or year. Tests that compare those set them or convert through a timestamp first.
DateTime Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    DateTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s;
    t.millisecond = ms;
    return t;
}

// The general text stops at whole seconds, so milliseconds and the derived day fields are compared
// on their own.
void ExpectSameFields(const DateTime& a, const DateTime& b) {
    EXPECT_EQ(GeneralDateTime(a), GeneralDateTime(b));
    EXPECT_EQ(a.millisecond, b.millisecond);
    EXPECT_EQ(a.dayOfWeek, b.dayOfWeek);
    EXPECT_EQ(a.dayOfYear, b.dayOfYear);
}

TEST(DateTime, UtcConversionsRoundTrip) {
    struct Row {
        int64_t ms;
        DateTime t;
        int dayOfWeek, dayOfYear;
    };
    // Weekdays count from Sunday as 0, so Thursday 1 January 1970 is 4. The row at -1 needs
    // rounding down, not toward zero, to land on the last millisecond of 1969.
    const Row rows[] = {
        {0, Make(1970, 1, 1), 4, 1},
        {951782400000, Make(2000, 2, 29), 2, 60},
        {-1, Make(1969, 12, 31, 23, 59, 59, 999), 3, 365},
        {1735689599123, Make(2024, 12, 31, 23, 59, 59, 123), 2, 366},
    };
    for (const auto& r : rows) {
        DateTime u = ToUtc(r.ms);
        DateTime expected = r.t;
        expected.dayOfWeek = r.dayOfWeek;
        expected.dayOfYear = r.dayOfYear;
        ExpectSameFields(u, expected);
        EXPECT_EQ(FromUtc(u), r.ms);
        EXPECT_EQ(FromUtc8(ToUtc8(r.ms)), r.ms);
    }
    // China time is eight hours ahead all year; overflowing fields carry over.
    EXPECT_EQ(GeneralDateTime(ToUtc8(FromUtc(Make(2024, 1, 1, 16, 30)))), "2024/1/2 0:30:00");
    // Month 13 of 2024 is January 2025, and its day 32 is 1 February.
    EXPECT_EQ(FromUtc(Make(2024, 13, 32)), FromUtc(Make(2025, 2, 1)));
}

TEST(DateTime, LocalTimeFollowsTheZone) {
    {
        // POSIX zone strings count westward, so -8 means eight hours ahead of UTC. 18:05 on 30
        // June is then 2:05 on 1 July, which also crosses a month.
        ScopedZone zone("CST-8");
        int64_t ms = FromUtc(Make(2024, 6, 30, 18, 5, 0, 250));
        ExpectSameFields(ToLocal(ms), ToUtc8(ms));
        EXPECT_EQ(FromLocal(ToLocal(ms)), ms);
    }
    // Summer time runs from the second Sunday in March to the first Sunday in November. Noon is
    // therefore 16:00 UTC in July and 17:00 UTC in January.
    ScopedZone zone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(FromLocal(Make(2024, 7, 1, 12)), FromUtc(Make(2024, 7, 1, 16)));  // summer time
    EXPECT_EQ(FromLocal(Make(2024, 1, 15, 12)), FromUtc(Make(2024, 1, 15, 17)));
    int64_t lateEvening = FromLocal(Make(2024, 1, 15, 23, 30));
    int64_t afterMidnight = FromLocal(Make(2024, 1, 16, 0, 30));
    EXPECT_FALSE(SameDay(lateEvening, afterMidnight));
    EXPECT_TRUE(SameDay(afterMidnight, afterMidnight + 3600'000));
    // Days are counted by calendar date: one hour across midnight is already a day.
    EXPECT_EQ(DaysBetween(lateEvening, afterMidnight), 1);
    // 15 + 29 + 16 = 60 dates, although the change to summer time makes the span an hour short of
    // 60 full days.
    EXPECT_EQ(DaysBetween(afterMidnight, FromLocal(Make(2024, 3, 16, 0, 0))), 60);
    EXPECT_EQ(DaysBetween(afterMidnight, lateEvening), -1);
    EXPECT_DOUBLE_EQ(TotalMinutesBetween(lateEvening, afterMidnight), 60.0);
}

TEST(DateTime, FormatPatterns) {
    // The trip through a timestamp fills in the weekday, which the day-name patterns need.
    DateTime t = ToUtc(FromUtc(Make(2024, 3, 5, 14, 7, 9, 45)));  // a Tuesday
    // Lower-case f keeps trailing zeros and upper-case F drops them: 45 ms gives "04" for ff and
    // nothing for F. A lone d is the standard short date, while %d asks for the day number.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 14:07:09.045"},
        {"MM月dd日", "03月05日"},
        {"yy/M/d h:mm tt", "24/3/5 2:07 下午"},
        {"'at' H\\h m's'", "at 14h 7s"},
        {"dddd ddd MMMM MMM", "星期二 周二 三月 3月"},
        {"HH:mm:ss.FFF", "14:07:09.045"},
        {"ff F", "04 "},
        {"%d", "5"},
        {"d", "2024/3/5"},
        {"", "2024/3/5 14:07:09"},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(FormatDateTime(t, pattern), expected);
    t.millisecond = 0;
    // With no fraction left to print, the point before FFF goes too.
    EXPECT_EQ(FormatDateTime(t, "HH:mm:ss.FFF"), "14:07:09");
    EXPECT_EQ(ShortDate(t), "2024/3/5");
    EXPECT_EQ(GeneralDateTime(t), "2024/3/5 14:07:09");
}

TEST(DateTime, ParseReadsItsOwnFormsAndRejectsGarbage) {
    DateTime t;
    ASSERT_TRUE(ParseDateTime("2024/3/5 4:07:09", t));
    EXPECT_EQ(FromUtc(t), FromUtc(Make(2024, 3, 5, 4, 7, 9)));
    EXPECT_EQ(t.dayOfWeek, 2);
    // 31 + 29 + 5 = 65, so parsing fills in the derived day fields and counts the leap day.
    EXPECT_EQ(t.dayOfYear, 65);
    ASSERT_TRUE(ParseDateTime(" 2024-03-05 14:07:09 ", t));
    EXPECT_EQ(GeneralDateTime(t), "2024/3/5 14:07:09");
    ASSERT_TRUE(ParseDateTime("2024-03-05T14:07:09.5", t));
    EXPECT_EQ(t.millisecond, 500);
    ASSERT_TRUE(ParseDateTime("2024/2/29", t));
    EXPECT_EQ(GeneralDateTime(t), "2024/2/29 0:00:00");
    DateTime roundTrip;
    // The timestamp is a whole second, so the text, which has no milliseconds, loses nothing.
    ASSERT_TRUE(ParseDateTime(GeneralDateTime(ToUtc(1700000000000)), roundTrip));
    EXPECT_EQ(FromUtc(roundTrip), 1700000000000);

    // A failed parse must leave its output alone, so one value is reused for the whole list and
    // checked at the end.
    DateTime kept = Make(1999, 9, 9);
    for (const char* bad :
         {"", "abc", "2024/13/1", "2023/2/29", "2024/1/1 24:00:00", "2024/1/1 10:60", "2024-1/5",
          "24/1/5", "2024/1/1 10:00:00 x", "2024/1/1x"})
        EXPECT_FALSE(ParseDateTime(bad, kept)) << bad;
    EXPECT_EQ(ShortDate(kept), "1999/9/9");
}

TEST(DateTime, NowCanBePinned) {
    SetNowOverride(1234);
    EXPECT_EQ(NowMillis(), 1234);
    SetNowOverride(std::nullopt);
    using namespace std::chrono;
    int64_t system = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The two clocks are read at slightly different moments, hence the 5 s tolerance.
    EXPECT_NEAR(double(NowMillis()), double(system), 5000.0);
}

}  // namespace
}  // namespace engine
