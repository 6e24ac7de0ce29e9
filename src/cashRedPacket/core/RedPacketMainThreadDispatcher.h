#pragma once
// The red-packet module's main-thread queue: actions from any thread are started as routines
// on the dispatcher during its next per-frame step, in order of arrival.
#include <functional>
#include <vector>

#include "cashRedPacket/core/RedPacketSingletonBehaviour.h"
#include "engine/core/Routine.h"

namespace vumo::cashRedPacket {

class RedPacketMainThreadDispatcher
    : public RedPacketSingletonBehaviour<RedPacketMainThreadDispatcher> {
public:
    // Any thread: the routine starts on the dispatcher during the next step.
    static void Enqueue(engine::Routine routine);
    // Any thread: runs once in a routine that then waits one frame.
    static void Enqueue(std::function<void()> action);

    // Runs the queue outside its lock, so queued work may queue more (it runs after what was
    // already queued, in the same step). A failing action is logged and ends the step; the
    // rest wait for the next frame.
    void Update() override;

private:
    std::vector<std::function<void()>> running_;
};

}  // namespace vumo::cashRedPacket
