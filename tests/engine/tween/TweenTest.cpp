/*
 * Checks single tweens: values over time, easing, delays, loops, control calls, callbacks and
 * lifetime. Tests animate local floats through the fixture's Linear helper and advance the engine
 * by Steps, 0.25 s at a time unless given. With binary fractions throughout, most values are
 * compared exactly. Getters, setters and callbacks capture locals by reference, so those locals
 * must outlive every step that runs the tween. A finished tween is killed automatically unless
 * told otherwise, and its TweenRef then turns inactive but may still be called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

using TweenTest = TweenFixture;

TEST_F(TweenTest, LinearValuesAfterEachStep) {
    float x = 0;
    int updates = 0, completes = 0, kills = 0;
    TweenRef t =
        Linear(x, 8, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; }).OnKill([&] {
            ++kills;
        });
    EXPECT_EQ(t.Duration(), 1);
    const float expected[] = {2, 4, 6, 8};
    for (float e : expected) {
        // Checked before each step, so completion can only happen in the fourth one.
        EXPECT_EQ(completes, 0);
        Steps(1);
        EXPECT_EQ(x, e);
    }
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);  // auto-killed on completion
    EXPECT_FALSE(t.IsActive());
    Steps(2);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(service().Count(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCurvesEaseToo) {
    float a = 0, b = 0, c = 0;
    Tweens::To([&] { return a; }, [&](float v) { a = v; }, 10.f, 1);
    // A smooth curve with flat ends gives 3t² - 2t³; at t = 0.25 that is 0.15625, hence 1.5625
    // below.
    Linear(b, 10, 1).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
    // The curve is read over its own time range.
    Linear(c, 10, 1).SetEase(AnimationCurve::Linear(0, 0, 4, 1));
    Steps(1);
    EXPECT_FLOAT_EQ(a, 4.375f);  // OutQuad(0.25) = 0.4375
    EXPECT_FLOAT_EQ(b, 1.5625f);
    EXPECT_FLOAT_EQ(c, 2.5f);
}

TEST_F(TweenTest, DelayThenReadsTheStartValue) {
    float x = 0;
    TweenRef t = Linear(x, 10, 1).SetDelay(0.5f);
    Steps(1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(t.Elapsed(), 0);
    x = 5;  // changed during the delay: the tween starts from here
    // This step uses up the rest of the delay, so the tween reads its start value, 5, and has not
    // moved yet. One step later it is at 5 + (10 - 5) * 0.25 = 6.25. Elapsed leaves the delay out.
    Steps(1);
    EXPECT_EQ(x, 5);
    Steps(1);
    EXPECT_EQ(x, 6.25f);
    EXPECT_EQ(t.Elapsed(), 0.25f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    float x = 1, y = 10;
    // The target counts from the start value: x runs from 1 to 1 + 2 = 3.
    Linear(x, 2, 1).SetRelative();
    // Swaps the ends: y runs from the given 0 back to the 10 it had.
    Linear(y, 0, 1).From();
    EXPECT_EQ(y, 0);  // From applies its start at once
    Steps(2);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 5);
    Steps(2);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 10);
}

TEST_F(TweenTest, Loops) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> values;  // after each 0.5 s step of a 1 s tween 0 -> 4
        int stepCompletions;
    };
    // On a loop boundary the value is that of the next cycle's start, so Restart reads 0 at 1 s
    // and 4 only at the very end. Incremental starts each cycle where the last one stopped,
    // reaching 8. The final entry of each row checks that the value holds after completion.
    const Case cases[] = {
        {3, LoopType::Restart, {2, 0, 2, 0, 2, 4, 4}, 3},
        {2, LoopType::Yoyo, {2, 4, 2, 0, 0}, 2},
        {2, LoopType::Incremental, {2, 4, 6, 8, 8}, 2},
    };
    for (const Case& c : cases) {
        float x = 0;
        int steps = 0, completes = 0;
        Linear(x, 4, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        for (size_t i = 0; i < c.values.size(); ++i) {
            Steps(1, 0.5f);
            EXPECT_EQ(x, c.values[i]) << int(c.type) << " step " << i;
        }
        EXPECT_EQ(steps, c.stepCompletions) << int(c.type);
        EXPECT_EQ(completes, 1) << int(c.type);
    }
}

TEST_F(TweenTest, BigStepCrossesEveryLoop) {
    float x = 0;
    int steps = 0, completes = 0;
    Linear(x, 4, 0.25f).SetLoops(5).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completes;
    });
    // One 10 s frame covers all five 0.25 s cycles, and none of their step callbacks may be merged
    // or lost.
    Steps(1, 10);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(x, 4);
}

TEST_F(TweenTest, InfiniteLoopsRunUntilCompleted) {
    float x = 0;
    int steps = 0, completes = 0;
    TweenRef t = Linear(x, 4, 1)
                     .SetLoops(-1, LoopType::Yoyo)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { ++completes; });
    EXPECT_TRUE(std::isinf(t.Duration()));
    // Ten cycles are over at 10 s. The eleventh runs forwards again, so a quarter of the way in x
    // is 1.
    Steps(41);  // 10.25 s
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(x, 1);
    // Completing is the one way for an endless tween to report OnComplete.
    t.Complete();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CompleteAndKill) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> events;
    TweenRef ta = Linear(a, 4, 1).SetDelay(1).OnComplete([&] { events.push_back("a done"); });
    TweenRef tb = Linear(b, 4, 1).OnComplete([&] { events.push_back("b done"); }).OnKill([&] {
        events.push_back("b killed");
    });
    TweenRef tc = Linear(c, 4, 1).OnComplete([&] { events.push_back("c done"); }).OnKill([&] {
        events.push_back("c killed");
    });
    Steps(1);
    // Completing during the delay still jumps to the end value.
    ta.Complete();  // still in its delay
    // A plain Kill leaves b where it was and skips OnComplete; Kill(true) below finishes the tween
    // first, so "c done" comes before "c killed".
    tb.Kill();
    tc.Kill(true);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"a done", "b killed", "c done", "c killed"}));
    for (TweenRef* t : {&ta, &tb, &tc}) {
        EXPECT_FALSE(t->IsActive());
        t->Restart();  // no-ops on dead tweens
        t->Complete();
    }
    // More time must change nothing, which shows that Restart above did not revive a dead tween.
    Steps(2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(TweenTest, PausePlayRestart) {
    float x = 0;
    int completes = 0;
    TweenRef t = Linear(x, 4, 1).SetAutoKill(false).OnComplete([&] { ++completes; });
    Steps(1);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Steps(3);
    EXPECT_EQ(x, 1);
    t.Play();
    Steps(3);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsActive());  // no auto-kill: kept for a replay
    EXPECT_TRUE(t.IsDone());
    t.Restart();
    // Restart writes the start value at once, without waiting for a step.
    EXPECT_EQ(x, 0);
    Steps(2);
    EXPECT_EQ(x, 2);
    Steps(2);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, TimeScaleFreezesScaledTweensOnly) {
    float scaled = 0, unscaled = 0;
    bool scaledCall = false, unscaledCall = false;
    Linear(scaled, 4, 1);
    Linear(unscaled, 4, 1).SetUpdate(true);
    Tweens::DelayedCall(0.5f, [&] { scaledCall = true; });
    Tweens::DelayedCall(
        0.5f, [&] { unscaledCall = true; }, true);
    // One step at normal speed brings both floats to 1. The next two run at scale 0, so only the
    // unscaled tween and call move on. At scale 2 a step counts as 0.5 s, taking the scaled tween
    // from 1 to 3. The fixture's destructor puts the global scale back to 1.
    Steps(1);
    Time::SetTimeScale(0);
    Steps(2);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 3);
    EXPECT_FALSE(scaledCall);
    EXPECT_TRUE(unscaledCall);
    Time::SetTimeScale(2);
    Steps(1);
    EXPECT_EQ(scaled, 3);
    EXPECT_TRUE(scaledCall);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    GameObject* go = GameObject::Create("Box");
    RectTransform* rt = &go->transform();
    float x = 0;
    int calls = 0;
    TweenRef t = Linear(x, 4, 1)
                     .SetTarget(rt)
                     .OnUpdate([&] { ++calls; })
                     .OnComplete([&] { ++calls; })
                     .OnKill([&] { ++calls; });
    Steps(1);
    EXPECT_TRUE(Tweens::IsTweening(rt));
    EXPECT_EQ(calls, 1);
    Destroy(go);
    // The object outlives this frame's tween pass, so x still moves to 2 and OnUpdate runs a
    // second time. The following step finds the target gone and drops the tween without OnComplete
    // or OnKill, so calls stays at 2.
    Steps(1);  // destroyed at the end of this frame
    Steps(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(service().Count(), 0);
}

TEST_F(TweenTest, KillByTarget) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    float x = 0, y = 0, z = 0;
    Linear(x, 1, 1).SetTarget(&a->transform());
    Linear(y, 1, 1).SetTarget(&a->transform());
    Linear(z, 1, 1).SetTarget(&b->transform());
    EXPECT_EQ(Tweens::Kill(&a->transform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a->transform()));
    EXPECT_TRUE(Tweens::IsTweening(&b->transform()));
    // Only z's tween is left to count, and true makes it finish at its end value.
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_EQ(z, 1);
    Steps(1);
    EXPECT_EQ(x + y, 0);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    float x = 0, y = 0, z = 0;
    TweenRef later;
    Linear(x, 4, 1).OnUpdate([&] {
        if (x < 2) return;
        // Runs in the middle of the service's update pass and kills the very tween whose callback
        // this is, so the pass must cope with its tweens changing under it.
        Tweens::KillAll();
        later = Linear(y, 4, 1);
    });
    TweenRef other = Linear(z, 4, 1);
    Steps(2);  // x reaches 2 here: everything dies, y is born
    EXPECT_FALSE(other.IsActive());
    EXPECT_TRUE(later.IsActive());
    // A tween created during a pass is not advanced until the next one.
    EXPECT_EQ(y, 0);
    Steps(1);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(service().Count(), 1);
}

TEST_F(TweenTest, RestartFromOnCompleteKeepsPlaying) {
    float x = 0;
    int completes = 0;
    // Declared before the assignment so that the callback can capture it by reference and restart
    // through it.
    TweenRef t;
    t = Linear(x, 4, 1).OnComplete([&] {
        if (++completes < 3) t.Restart();
    });
    // Three runs of four steps each. A restart inside OnComplete has to override the auto-kill
    // that would follow; the third completion does not restart, so the tween dies then.
    Steps(12);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(x, 4);
}

TEST_F(TweenTest, GenericTypes) {
    Vec2 v2;
    Vec3 v3;
    Color c = Color::Black();
    Tweens::To([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{4, 8}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{4, 8, 12}, 1)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color::Clear(), 1).SetEase(Ease::Linear);
    Steps(1);
    EXPECT_EQ(v2, (Vec2{1, 2}));
    EXPECT_EQ(v3, (Vec3{1, 2, 3}));
    // Black and clear differ only in alpha, which a quarter of the way from 1 to 0 is 0.75.
    EXPECT_EQ(c, (Color{0, 0, 0, 0.75f}));
}
