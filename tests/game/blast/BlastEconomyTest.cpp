/*
 * Pins the exact text the economy helpers produce for coin totals and waiting times, and the way
 * stored timestamps survive being written as text and read back as Unix milliseconds.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "game/blast/CurrencyManager.h"
#include "game/blast/RoundTripTime.h"
#include "game/blast/TimedRewards.h"

using namespace blast;

TEST(BlastEconomyTest, CoinsShowWithTheirSuffix) {
    // Digits are cut, not rounded: 999999 gives 999K and 98765432 gives 98.7M. Below 10000 the
    // number stays plain.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, "10.0K"},
        {12345, "12.3K"},
        {123456, "123K"},
        {999999, "999K"},
        {1234567, "1.23M"},
        {98765432, "98.7M"},
        {1234567890, "1.23B"},
        {1234567890123, "1.23T"},
        {1234567890123456, "1.23Qa"},
        {1234567890123456789, "1.23Qi"},
    };
    for (auto& [n, shown] : cases) EXPECT_EQ(CurrencyManager::GetSuffix(n), shown) << n;
}

TEST(BlastEconomyTest, WaitsShowAsAClock) {
    EXPECT_EQ(DailyRewardsCore::GetFormattedTime(30), "00:00:30");
    // A started second counts in full, so 29.2 shows as 30; a negative wait shows as zero.
    EXPECT_EQ(DailyRewardsCore::GetFormattedTime(29.2), "00:00:30");
    EXPECT_EQ(DailyRewardsCore::GetFormattedTime(3600 + 61), "01:01:01");
    EXPECT_EQ(DailyRewardsCore::GetFormattedTime(2 * 86400 + 3 * 3600 + 4 * 60 + 5),
              "02 days 03:04:05");
    EXPECT_EQ(DailyRewardsCore::GetFormattedTime(-5), "00:00:00");
}

TEST(BlastEconomyTest, StoredTimesRoundTripWithTheirOffset) {
    const int64_t ms = 1714566896123;  // 2024-05-01T12:34:56.123Z
    std::string text = FormatRoundTrip(ms);
    // Seven fractional digits, then the zone offset.
    ASSERT_EQ(text.size(), std::string("2024-05-01T12:34:56.1230000+00:00").size()) << text;
    EXPECT_EQ(text.substr(19, 8), ".1230000");
    EXPECT_EQ(ParseRoundTrip(text), ms);
    // 20:34:56 at +08:00 is 12:34:56 UTC, the same instant, so the milliseconds are equal.
    EXPECT_EQ(ParseRoundTrip("2024-05-01T20:34:56.1230000+08:00"), ms);
    EXPECT_EQ(ParseRoundTrip("2024-05-01T12:34:56.123Z"), ms);
    EXPECT_EQ(ParseRoundTrip("2024-05-01T07:34:56.1230000-05:00"), ms);
    // Rejected input gives no value: empty text, words, month 13 and a one-digit offset.
    for (const char* bad : {"", "yesterday", "2024-13-01T00:00:00", "2024-05-01T12:34:56+8"})
        EXPECT_FALSE(ParseRoundTrip(bad).has_value()) << bad;
}
