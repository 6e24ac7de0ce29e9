/*
 * Exercises the one-instance component base and the main-thread dispatcher on an engine whose
 * clock the tests step by hand. The fixture builds a new engine for each test, and a test then
 * creates components or queues actions, calls Step to let a frame pass, and checks what changed.
 * One test runs outside the fixture to see what access does with no engine alive. The awake
 * counter is static, so it outlives each engine and has to be reset between tests.
 */
#include "framework/runtime/SingletonBehaviour.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/runtime/MainThreadDispatcher.h"

namespace test_managers {

struct LoadManager : SingletonBehaviour<LoadManager> {
    static inline int validAwakes = 0;
    void AwakeValidly() override { ++validAwakes; }
};

}  // namespace test_managers

using test_managers::LoadManager;

namespace {

struct SingletonTest : ::testing::Test {
    engine::Engine e{{.manualClock = true}};
    void SetUp() override { LoadManager::validAwakes = 0; }
};

}  // namespace

TEST_F(SingletonTest, FirstAccessCreatesOneObjectNamedAfterTheClass) {
    EXPECT_FALSE(LoadManager::IsInstantiated());
    LoadManager* first = LoadManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "LoadManager");
    EXPECT_EQ(first->gameObject().scene(), &e.Scenes().PersistentScene());
    EXPECT_EQ(LoadManager::Instance(), first);
    EXPECT_TRUE(LoadManager::IsInstantiated());
    EXPECT_EQ(LoadManager::validAwakes, 1);
}

// The component added first wins. The second one goes away by the end of the step and its
// AwakeValidly does not run, so the counter stays at 1, while its object "Other" stays findable.
TEST_F(SingletonTest, DuplicateRemovesOnlyItsComponent) {
    auto* kept = engine::GameObject::Create("Loading")->AddComponent<LoadManager>();
    auto* other = engine::GameObject::Create("Other");
    other->AddComponent<LoadManager>();
    e.Step();
    EXPECT_EQ(LoadManager::Instance(), kept);
    EXPECT_EQ(other->GetComponent<LoadManager>(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Other"), other);
    EXPECT_EQ(LoadManager::validAwakes, 1);
}

TEST_F(SingletonTest, InstanceSurvivesSceneLoadsAndClearsWhenDestroyed) {
    e.Scenes().Register("Next", [](engine::Scene&) {});
    auto* placed = engine::GameObject::Create("Loading")->AddComponent<LoadManager>();
    e.Scenes().LoadScene("Next");
    e.Step();
    EXPECT_EQ(LoadManager::Instance(), placed);

    engine::Destroy(&placed->gameObject());
    e.Step();
    EXPECT_FALSE(LoadManager::IsInstantiated());
    // The placed object was called "Loading", so the name "LoadManager" below proves that a new
    // object was made after the old one was destroyed.
    LoadManager* fresh = LoadManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject().name(), "LoadManager");
}

TEST(SingletonNoEngineTest, WithoutAnEngineNothingIsCreated) {
    std::vector<std::string> lines;
    int id = engine::Log::AddListener([&](const std::string& text, const std::string&,
                                          engine::LogLevel) { lines.push_back(text); });
    EXPECT_EQ(LoadManager::Instance(), nullptr);
    // The listener holds a reference to the local lines, so it must be removed before the test
    // returns.
    engine::Log::RemoveListener(id);
    EXPECT_EQ(lines, (std::vector<std::string>{"Can't find singleton object: LoadManager",
                                               "Can't create singleton object: LoadManager"}));
}

namespace {

// The log is passed by pointer and used again after the suspension, so it must outlive the frame
// in which the routine resumes.
engine::Routine TwoSteps(std::vector<std::string>* log) {
    log->push_back("routine 1");
    co_await engine::NextFrame{};
    log->push_back("routine 2");
}

}  // namespace

TEST_F(SingletonTest, DispatcherRunsActionsFromOtherThreadsInOrder) {
    // Access on the test thread creates the dispatcher before the worker queues anything.
    ASSERT_NE(MainThreadDispatcher::Instance(), nullptr);
    std::vector<std::string> log;
    std::thread worker([&] {
        MainThreadDispatcher::Enqueue([&] { log.push_back("a"); });
        MainThreadDispatcher::Enqueue([&] {
            log.push_back("b");
            // Queued while draining: runs after what was already queued, same drain.
            MainThreadDispatcher::Enqueue([&] { log.push_back("nested"); });
        });
        MainThreadDispatcher::Enqueue([&] { log.push_back("c"); });
    });
    // Joining first means the worker is done with the queue, so the empty log shows that queuing
    // alone runs nothing.
    worker.join();
    EXPECT_TRUE(log.empty());
    e.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "nested"}));
}

TEST_F(SingletonTest, FailingActionLeavesTheRestForTheNextFrame) {
    ASSERT_NE(MainThreadDispatcher::Instance(), nullptr);
    std::vector<std::string> log;
    MainThreadDispatcher::Enqueue([&] { log.push_back("a"); });
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("boom"); });
    MainThreadDispatcher::Enqueue([&] { log.push_back("b"); });
    MainThreadDispatcher::Enqueue(TwoSteps(&log));
    // The first step runs "a" and stops at the throw. The second runs "b" and the routine up to
    // its co_await, and the third resumes it.
    e.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    e.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "routine 1"}));
    e.Step();
    EXPECT_EQ(log.back(), "routine 2");
    MainThreadDispatcher::Enqueue(
        MainThreadDispatcher::ActionWrapper([&] { log.push_back("wrapped"); }));
    e.Step();
    EXPECT_EQ(log.back(), "wrapped");
}
