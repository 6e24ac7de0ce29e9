#pragma once
// The scheduler's record of one started routine (internal to the core).
#include <coroutine>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

struct RoutineEntry {
    enum class Wait { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While };
    uint64_t id = 0;
    Routine root;
    std::coroutine_handle<> current;  // the innermost suspended routine
    const Component* owner = nullptr;
    Handle<Component> ownerHandle;
    std::string name;
    Wait wait = Wait::None;
    int waitFrame = 0;  // frame in which the wait began; waits end on a later frame
    double resumeAt = 0;
    std::function<bool()> condition;
    bool finished = false;
    bool stopped = false;
    bool resuming = false;
};

}  // namespace engine
