#pragma once
// Hands work from any thread to the main thread: queued actions run in order of arrival during
// the dispatcher's next per-frame drain. The queue is process-wide; the dispatcher component
// (created on the main thread through Instance()) drains it.
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/runtime/SingletonBehaviour.h"

class MainThreadDispatcher : public SingletonBehaviour<MainThreadDispatcher> {
public:
    // Any thread.
    static void Enqueue(std::function<void()> action);
    // Any thread: the routine is started on the dispatcher during the next drain.
    static void Enqueue(engine::Routine routine);
    // A routine whose single step runs the action.
    static engine::Routine ActionWrapper(std::function<void()> action);

    // Runs the queue outside its lock, so actions may enqueue (they run after the ones already
    // queued, in the same drain). An action that throws is logged and ends this frame's drain;
    // the rest wait for the next frame.
    void Update() override;

private:
    std::vector<std::function<void()>> draining_;
};
