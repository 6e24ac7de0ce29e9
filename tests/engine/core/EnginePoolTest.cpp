#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

namespace {

// Closing the engine joins its pool: a clean-up still waiting in the queue runs before the
// engine is gone, and nothing queued later is taken.
TEST(EnginePoolTest, JoinAtExitRunsTheCleanUpStillQueued) {
    std::atomic<bool> release{false}, cleaned{false}, late{false};
    std::atomic<bool> engineGone{false};
    std::thread releaser;
    {
        engine::Engine engine({.manualClock = true, .workerThreads = 1});
        // The only worker is held, so the clean-up is still queued when the engine closes.
        engine.Pool().Run([&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        engine.Pool().Run([&] {
            EXPECT_FALSE(engineGone.load()) << "the clean-up ran after the engine closed";
            cleaned = true;
        });
        releaser = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_FALSE(cleaned.load()) << "still queued behind the held worker";
            release = true;
        });
        engine.Step(1.f / 60);
    }
    engineGone = true;
    EXPECT_TRUE(cleaned.load());
    releaser.join();

    engine::ThreadPool pool(1);
    pool.Join();
    pool.Run([&] { late = true; });
    pool.Join();
    EXPECT_FALSE(late.load());
}

}  // namespace
