/*
 * Hands work from any thread to the main thread: Enqueue wraps each routine or action in a closure
 * on one mutex-guarded queue, and Update swaps that queue out and runs the closures in order.
 * Update holds the lock only to move closures in or out, so a running closure may call Enqueue
 * without deadlock.
 */
#include "cashRedPacket/core/RedPacketMainThreadDispatcher.h"

#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace vumo::cashRedPacket {

namespace {

struct ExecutionQueue {
    std::mutex lock;
    std::vector<std::function<void()>> actions;
};

// Built on first use, so Enqueue works before a dispatcher exists.
ExecutionQueue& executionQueue() {
    static ExecutionQueue queue;
    return queue;
}

engine::Routine RunOnce(std::function<void()> action) {
    action();
    co_await engine::NextFrame{};
}

}  // namespace

void RedPacketMainThreadDispatcher::Enqueue(engine::Routine routine) {
    // std::function needs a copyable target; the routine itself only moves.
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    ExecutionQueue& q = executionQueue();
    std::lock_guard guard(q.lock);
    q.actions.push_back([held] {
        if (auto* d = Instance())
            d->StartRoutine(std::move(*held), "RedPacketMainThreadDispatcher");
    });
}

void RedPacketMainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (action) Enqueue(RunOnce(std::move(action)));
}

void RedPacketMainThreadDispatcher::Update() {
    ExecutionQueue& q = executionQueue();
    for (;;) {
        {
            std::lock_guard guard(q.lock);
            if (q.actions.empty()) return;
            // running_ is empty at this point, so the swap also empties the shared queue.
            running_.swap(q.actions);
        }
        size_t i = 0;
        auto failed = [&](const std::string& what) {
            engine::Log::Write(engine::LogLevel::Exception,
                               "RedPacketMainThreadDispatcher: an action failed: " + what);
            std::lock_guard guard(q.lock);
            // With five actions taken and i = 2 failing, actions 3 and 4 go back ahead of newer
            // ones, and 0 to 2 are not repeated.
            q.actions.insert(q.actions.begin(), std::make_move_iterator(running_.begin() + i + 1),
                             std::make_move_iterator(running_.end()));
            running_.clear();
        };
        try {
            for (; i < running_.size(); ++i) running_[i]();
        } catch (const std::exception& ex) {
            failed(ex.what());
            return;
        } catch (...) {
            failed("unknown error");
            return;
        }
        running_.clear();
    }
}

}  // namespace vumo::cashRedPacket
