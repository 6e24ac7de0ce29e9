/*
 * Checks coroutine routines owned by a component: when their segments run, what they can wait for,
 * and what ends them. Runner's routines append to a trace as they pass each point. A test starts
 * one, steps the engine by hand and compares the trace, so an entry shows both the order and the
 * frame in which a segment ran. The same Runner also serves the tests for stopping, exceptions and
 * the lifetime of state held by a waiting condition.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
struct Runner : Component {
    std::vector<std::string> trace;

    // The entry is written before the wait, so a count of 2 leaves "f1" at the start, "f2" one
    // frame later and "done" in the frame after that.
    Routine Counter(int frames) {
        for (int i = 0; i < frames; ++i) {
            trace.push_back(engine::Str("f", Time::frameCount()));
            co_await NextFrame{};
        }
        trace.push_back("done");
    }
    Routine Timed() {
        trace.push_back("start");
        co_await WaitSeconds{0.5f};
        trace.push_back("scaled@" + std::to_string(Time::frameCount()));
        co_await WaitRealSeconds{0.25f};
        trace.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        trace.push_back("child-in");
        co_await NextFrame{};
        trace.push_back("child-out");
    }
    Routine Parent() {
        trace.push_back("parent-in");
        co_await Child();
        trace.push_back("parent-out");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    // An exception that leaves an awaited routine comes out of the co_await in the waiting one,
    // where an ordinary catch block can take it.
    Routine Catches() {
        try {
            co_await Throws();
        } catch (const std::exception& e) {
            trace.push_back(std::string("caught ") + e.what());
        }
    }
    // The pointer is taken by value so that the coroutine frame owns a share while suspended. The
    // condition's lambda holds another share, and moving the condition into the await hands that
    // one over.
    Routine WaitsOnShared(std::shared_ptr<int> state) {
        WaitUntil ready{[state] { return *state == 1; }};
        co_await std::move(ready);
        trace.push_back("shared " + std::to_string(state.use_count()));
    }
    bool flag = false;
    Routine Waits() {
        co_await WaitUntil{[this] { return flag; }};
        trace.push_back("flag");
    }
};

struct RoutineTest : ::testing::Test {
    // Members are initialised in declaration order, so the engine must stay above the runner,
    // whose object is created in it.
    Engine engine{{.manualClock = true}};
    Runner* runner = GameObject::Create("Runner")->AddComponent<Runner>();
};
}  // namespace

TEST_F(RoutineTest, FirstSegmentRunsAtOnceThenOncePerFrame) {
    engine.Step(0.1f);  // frame 1
    runner->StartRoutine(runner->Counter(2));
    // The first segment has already run inside StartRoutine, with no further Step.
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"f1"}));
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"f1", "f2", "done"}));
    EXPECT_EQ(engine.RoutineCount(), 0);
}

TEST_F(RoutineTest, ScaledAndRealSecondsOnTheManualClock) {
    // The scale is set through a static call, so the test puts it back to 1 at its end.
    Time::SetTimeScale(0.5f);
    runner->StartRoutine(runner->Timed());
    // 0.5 scaled seconds at scale 0.5 with 0.25 s frames: 4 frames.
    engine.Run(4, 0.25f);
    ASSERT_EQ(runner->trace.size(), 2u);
    EXPECT_EQ(runner->trace[1], "scaled@4");
    // The real-time wait ignores the scale: one frame of 0.25 s is enough, where a scaled wait
    // would have needed two.
    engine.Run(1, 0.25f);
    EXPECT_EQ(runner->trace.back(), "real@5");
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, NestedRoutinesAndExceptions) {
    runner->StartRoutine(runner->Parent());
    // Awaiting a child runs its first segment at once, within the same StartRoutine call.
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"parent-in", "child-in"}));
    engine.Step(0.1f);
    EXPECT_EQ(runner->trace.back(), "parent-out") << "the parent continues as the child ends";

    runner->trace.clear();
    runner->StartRoutine(runner->Catches());
    engine.Step(0.1f);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"caught boom"}));

    std::vector<std::string> logged;
    // The listener holds a reference to the local vector, so it has to be removed before that
    // vector goes out of scope.
    int id = Log::AddListener([&](const std::string& t, const std::string&, LogLevel l) {
        if (l == LogLevel::Exception) logged.push_back(t);
    });
    // With nobody awaiting it, the exception does not escape from Step. It is logged at Exception
    // level with the routine's name, given here as the second argument.
    runner->StartRoutine(runner->Throws(), "Throws");
    engine.Step(0.1f);
    Log::RemoveListener(id);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Throws"), std::string::npos);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
}

TEST_F(RoutineTest, StopByHandleByOwnerAndByDeactivation) {
    auto h = runner->StartRoutine(runner->Counter(100));
    runner->StopRoutine(h);
    engine.Step(0.1f);
    // The single entry comes from the start itself; the stopped routine adds none.
    EXPECT_EQ(runner->trace.size(), 1u);

    runner->StartRoutine(runner->Counter(100));
    runner->gameObject().SetActive(false);
    // Switching the object back on does not resume the routine. The two entries are the first
    // segments of the two starts.
    runner->gameObject().SetActive(true);
    engine.Step(0.1f);
    EXPECT_EQ(runner->trace.size(), 2u) << "deactivation ends the object's routines";

    runner->StartRoutine(runner->Counter(100));
    // Destruction also ends the routines of the object. The runner is gone after the first of
    // these frames, so only the engine is asked afterwards.
    Destroy(&runner->gameObject());
    engine.Run(3, 0.1f);
    EXPECT_EQ(engine.RoutineCount(), 0);
}

TEST_F(RoutineTest, WaitUntilChecksOnLaterFrames) {
    runner->StartRoutine(runner->Waits());
    engine.Step(0.1f);
    EXPECT_TRUE(runner->trace.empty());
    // Set between frames; the next Step evaluates the condition again and lets the routine go on.
    runner->flag = true;
    engine.Step(0.1f);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineTest, AConditionOwningStateKeepsItAlive) {
    auto state = std::make_shared<int>(0);
    runner->StartRoutine(runner->WaitsOnShared(state));
    engine.Step(0.1f);
    *state = 1;
    engine.Step(0.1f);
    ASSERT_EQ(runner->trace.size(), 1u);
    engine.Step(0.1f);
    // One owner is left, the test's own variable: the finished routine's frame and its condition
    // have both let go.
    EXPECT_EQ(state.use_count(), 1) << "the routine released what its condition held";
}
