/*
 * Checks how a sequence places tweens, pauses and callbacks on one timeline and plays them as a
 * single unit. Tests build a sequence, advance the engine with Steps (0.25 s each unless given)
 * and compare the animated floats. Steps and durations are binary fractions, so values are
 * compared exactly. The sequence alone drives what was added to it, which is why the service
 * counts one tween however many are nested.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace engine;

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendJoinInsertIntervalCallback) {
    float x = 0, y = 0, z = 0, w = 0;
    int calls = 0, completes = 0;
    SequenceRef s = Tweens::Sequence();
    s.Append(Linear(x, 1, 1))                      // [0, 1]
        .Join(Linear(y, 1, 1))                     // [0, 1]
        .Insert(0.5f, Linear(z, 1, 0.5f))          // [0.5, 1]
        .AppendInterval(0.5f)                      // to 1.5
        .AppendCallback([&] { ++calls; })          // at 1.5
        .Append(Linear(x, 3, 1))                   // [1.5, 2.5], from x's value then
        .Join(Linear(w, 2, 0.5f).SetDelay(0.25f))  // [1.75, 2.25]
        .OnComplete([&] { ++completes; });
    EXPECT_EQ(s.Duration(), 2.5f);
    struct Row {
        float x, y, z, w;
        int calls;
    };
    // One row per 0.25 s, from 0.25 to 2.5. At 1.75 the second x tween is a quarter through, 1 +
    // (3 - 1) * 0.25 = 1.5, while w has only just finished its delay. At 2.0 w is halfway, at 1.
    const Row rows[] = {
        {0.25f, 0.25f, 0, 0, 0}, {0.5f, 0.5f, 0, 0, 0}, {0.75f, 0.75f, 0.5f, 0, 0}, {1, 1, 1, 0, 0},
        {1, 1, 1, 0, 0},         {1, 1, 1, 0, 1},       {1.5f, 1, 1, 0, 1},         {2, 1, 1, 1, 1},
        {2.5f, 1, 1, 2, 1},      {3, 1, 1, 2, 1},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        Steps(1);
        const Row& r = rows[i];
        EXPECT_EQ(x, r.x) << "step " << i;
        EXPECT_EQ(y, r.y) << "step " << i;
        EXPECT_EQ(z, r.z) << "step " << i;
        EXPECT_EQ(w, r.w) << "step " << i;
        EXPECT_EQ(calls, r.calls) << "step " << i;
        // Completion belongs to the last row alone, and auto-kill then empties the service.
        EXPECT_EQ(completes, i + 1 == std::size(rows) ? 1 : 0) << "step " << i;
        // Nested tweens are driven by the sequence, not on their own.
        EXPECT_EQ(service().Count(), i + 1 == std::size(rows) ? 0 : 1) << "step " << i;
    }
}

TEST_F(SequenceTest, PrependIntervalAndNestedSequences) {
    float x = 0, y = 0;
    int calls = 0;
    SequenceRef inner = Tweens::Sequence();
    inner.Append(Linear(x, 1, 1)).Append(Linear(y, 1, 1));
    // The interval is prepended last yet shifts everything already added: x runs over 0.5 to 1.5,
    // y over 1.5 to 2.5, and the callback moves to 2.5.
    Tweens::Sequence().Append(inner).AppendCallback([&] { ++calls; }).PrependInterval(0.5f);
    Steps(2);
    EXPECT_EQ(x, 0);
    Steps(2);
    EXPECT_EQ(x, 0.5f);
    Steps(4);  // 2 s
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0.5f);
    EXPECT_EQ(calls, 0);
    Steps(2);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, Loops) {
    struct Case {
        LoopType type;
        std::vector<float> values;  // after each 0.5 s step
        int calls;
    };
    // A step landing exactly on a loop boundary shows the start of the next cycle, so Restart
    // reads 0 at 1 s; only the final cycle keeps its end value. The last entry is one step after
    // completion. The callback sits at the cycle's end: Restart reaches it twice, while Yoyo turns
    // around on it and counts it once.
    const Case cases[] = {
        {LoopType::Restart, {1, 0, 1, 2, 2}, 2},
        {LoopType::Yoyo, {1, 2, 1, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        float x = 0;
        int calls = 0, completes = 0;
        Tweens::Sequence()
            .Append(Linear(x, 2, 1))
            .AppendCallback([&] { ++calls; })
            .SetLoops(2, c.type)
            .OnComplete([&] { ++completes; });
        for (size_t i = 0; i < c.values.size(); ++i) {
            Steps(1, 0.5f);
            EXPECT_EQ(x, c.values[i]) << int(c.type) << " step " << i;
        }
        EXPECT_EQ(calls, c.calls) << int(c.type);
        EXPECT_EQ(completes, 1) << int(c.type);
    }
}

TEST_F(SequenceTest, OwnsItsTweens) {
    float x = 0, y = 0;
    TweenRef a = Linear(x, 4, 1);
    SequenceRef s = Tweens::Sequence().Append(a);
    // Has no effect on playback: x still reaches 1 after a quarter of the way to 4.
    a.Pause();  // nested: the sequence decides
    Steps(1);
    EXPECT_EQ(x, 1);
    TweenRef late = Linear(y, 4, 1);
    s.Append(late);  // refused once playing; the tween stays on its own
    Steps(1);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(s.Duration(), 1);
    s.Kill();
    // Killing the sequence takes its nested tweens along, and x stays at the 2 it had reached.
    EXPECT_FALSE(a.IsActive());
    Steps(1);
    EXPECT_EQ(x, 2);
}

TEST_F(SequenceTest, CompleteRunsEveryCallback) {
    float x = 0;
    int calls = 0;
    SequenceRef s = Tweens::Sequence()
                        .InsertCallback(0.5f, [&] { ++calls; })
                        .Append(Linear(x, 4, 1))
                        .AppendCallback([&] { ++calls; });
    // Called before any step, so the jump to the end must still start the tween and fire both
    // callbacks passed on the way.
    s.Complete();
    EXPECT_EQ(x, 4);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, DelayedCallAtItsTime) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // Same delay and counter as the live call, so a count of 2 would mean that Kill had not
    // stopped it.
    TweenRef killed = Tweens::DelayedCall(0.5f, [&] { ++calls; });
    killed.Kill();
    Steps(1);
    EXPECT_EQ(calls, 0);
    Steps(1);
    EXPECT_EQ(calls, 1);
    Steps(4);
    EXPECT_EQ(calls, 1);
}
