/*
 * Collects actions from any thread in one locked list and runs them in Update. Both Enqueue
 * overloads end in that list, a routine being wrapped in an action that starts it.
 */
#include "framework/runtime/MainThreadDispatcher.h"

#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace {

struct ActionQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

ActionQueue& Queue() {
    static ActionQueue queue;
    return queue;
}

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    ActionQueue& q = Queue();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(action));
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    // std::function needs a copyable target; the routine itself only moves.
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    // The routine is moved out of its holder when the action runs, so this action is good for one
    // run.
    Enqueue([held] {
        if (MainThreadDispatcher* d = Instance()) d->StartRoutine(std::move(*held));
    });
}

// The action is taken by value so that the coroutine frame owns it until the step runs.
engine::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
    action();
    co_return;
}

void MainThreadDispatcher::Update() {
    ActionQueue& q = Queue();
    for (;;) {
        {
            std::lock_guard lock(q.mutex);
            if (q.pending.empty()) return;
            // draining_ is empty here, so the swap empties the queue while holding the lock only
            // briefly.
            draining_.swap(q.pending);
        }
        size_t i = 0;
        try {
            for (; i < draining_.size(); ++i) draining_[i]();
        } catch (...) {
            std::string what = "unknown error";
            try {
                throw;
            } catch (const std::exception& ex) {
                what = ex.what();
            } catch (...) {
            }
            engine::Log::Write(engine::LogLevel::Exception,
                               "MainThreadDispatcher: an action failed: " + what);
            std::lock_guard lock(q.mutex);
            // If B throws among A, B, C and D, i is 1: C and D go back ahead of anything queued
            // meanwhile, and B is not retried.
            q.pending.insert(q.pending.begin(), std::make_move_iterator(draining_.begin() + i + 1),
                             std::make_move_iterator(draining_.end()));
            draining_.clear();
            return;
        }
        draining_.clear();
    }
}
