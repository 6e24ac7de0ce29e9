/*
 * Worker threads take work from one queue; mutex_ guards the queue, the busy count and the stop
 * flag. Join sets the flag, and a worker leaves only once the queue is empty.
 */
#include "engine/core/ThreadPool.h"

namespace engine {

ThreadPool::ThreadPool(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Loop(); });
}

ThreadPool::~ThreadPool() {
    Join();
}

void ThreadPool::Run(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        // Work handed in after Join has begun is dropped silently.
        if (stopping_) return;
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void ThreadPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void ThreadPool::Join() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && threads_.empty()) return;
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_)
        if (t.joinable()) t.join();
    threads_.clear();
}

void ThreadPool::Loop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping and drained
            work = std::move(queue_.front());
            queue_.pop_front();
            // Counted under the same lock as the pop, or WaitIdle could see an empty queue while
            // this item is still to run.
            ++busy_;
        }
        work();
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        idle_.notify_all();
    }
}

}  // namespace engine
