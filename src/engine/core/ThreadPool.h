#pragma once
// Fixed pool of background threads; Join() waits for queued work and stops the threads.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ThreadPool {
public:
    explicit ThreadPool(int threads);
    ~ThreadPool();
    void Run(std::function<void()> work);
    // Blocks until every queued item has run.
    void WaitIdle();
    void Join();

private:
    void Loop();
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    int busy_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
