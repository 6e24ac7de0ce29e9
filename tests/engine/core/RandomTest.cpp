// The process-wide random source: a fixed seed replays the same draws; every draw keeps to its
// range.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Each call goes on from where the shared source stands, so a caller that wants a replay must seed
// again first. The wide range makes equal lists by chance very unlikely.
std::vector<int> Draws(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(engine::Random::Range(0, 1'000'000));
    return out;
}

TEST(RandomTest, TheSameSeedReplaysTheSameDraws) {
    engine::Random::Seed(42);
    const auto first = Draws(20);
    engine::Random::Seed(42);
    EXPECT_EQ(Draws(20), first);
    EXPECT_EQ(engine::Random::CurrentSeed(), 42u);
    engine::Random::Seed(43);
    EXPECT_NE(Draws(20), first);
}

TEST(RandomTest, DrawsKeepToTheirRanges) {
    engine::Random::Seed(7);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer overload includes both ends, here four values from -2 to 1; the float
        // overload below leaves out its upper end.
        int v = engine::Random::Range(-2, 1);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 1);
        low |= v == -2;
        high |= v == 1;
        double f = engine::Random::Value01();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
        float r = engine::Random::Range(-5.5f, 5.5f);
        ASSERT_GE(r, -5.5f);
        ASSERT_LT(r, 5.5f);
        ASSERT_LT(engine::Random::Index(3), 3u);
    }
    EXPECT_TRUE(low && high) << "both ends are drawn";
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    // A maximum below the minimum yields the minimum instead of failing.
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
    EXPECT_EQ(engine::Random::Index(0), 0u);
}

TEST(RandomTest, ChanceAtItsBoundsAndShuffleKeepsEveryItem) {
    engine::Random::Seed(9);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(engine::Random::Chance(0));
        ASSERT_FALSE(engine::Random::Chance(-1));
        ASSERT_TRUE(engine::Random::Chance(1));
        hits += engine::Random::Chance(0.25) ? 1 : 0;
    }
    // The mean is 1000 * 0.25 = 250 with a standard deviation near 14, so the limits lie about
    // five deviations out.
    EXPECT_GT(hits, 180);
    EXPECT_LT(hits, 320);

    std::vector<int> items(40);
    std::iota(items.begin(), items.end(), 0);
    auto shuffled = items;
    engine::Random::Shuffle(shuffled);
    EXPECT_NE(shuffled, items);
    // Sorting undoes the shuffle, so equality proves that no item was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, items);
}

}  // namespace
