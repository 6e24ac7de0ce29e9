/*
 * Suspends routines by writing what they wait for into the scheduler's RoutineEntry, and passes
 * control between nested routines. A nested chain shares the outermost routine's entry, whose
 * current handle is the one to resume. Without an entry a wait still suspends but records nothing.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineEntry.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
using Wait = RoutineEntry::Wait;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // A nested routine ends by transferring straight to its parent, which becomes current again;
    // finished is set only when the outermost one ends.
    if (p.parent) {
        if (p.entry) p.entry->current = p.parent;
        return p.parent;
    }
    if (p.entry) p.entry->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> NestedAwaiter::await_suspend(Routine::Handle parent) noexcept {
    auto h = child.Get();
    auto& cp = h.promise();
    cp.parent = parent;
    cp.entry = parent.promise().entry;
    if (cp.entry) cp.entry->current = h;
    return h;
}

void NestedAwaiter::await_resume() {
    // An empty child counts as done and skips the suspension, so the handle can be null here.
    if (auto h = child.Get(); h && h.promise().exception)
        std::rethrow_exception(h.promise().exception);
}

namespace {
Routine::promise_type::WaitAwaiter Begin(Routine::promise_type* p, Wait kind) {
    if (p->entry) {
        p->entry->wait = kind;
        p->entry->waitFrame = Time::frameCount();
        // Drops the condition of an earlier wait. The overloads below therefore call Begin first
        // and store their time or condition afterwards.
        p->entry->condition = nullptr;
        p->entry->current = Routine::Handle::from_promise(*p);
    }
    return {p};
}
}  // namespace

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return Begin(this, Wait::NextFrame);
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return Begin(this, Wait::EndOfFrame);
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds w) {
    auto a = Begin(this, Wait::Seconds);
    if (entry) entry->resumeAt = Time::time() + w.seconds;
    return a;
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
    auto a = Begin(this, Wait::RealSeconds);
    if (entry) entry->resumeAt = Time::realtimeSinceStartup() + w.seconds;
    return a;
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    auto a = Begin(this, Wait::Until);
    if (entry) entry->condition = std::move(w.condition);
    return a;
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
    auto a = Begin(this, Wait::While);
    if (entry) entry->condition = std::move(w.condition);
    return a;
}

}  // namespace engine
