#pragma once
// Routines: C++20 coroutines that wait across frames, owned by a component.
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitSeconds(0.5f); } }
//   StartRoutine(Blink());
//
// Write routines as member functions or free functions taking their arguments by value:
// a lambda coroutine's captures die with the lambda object.
//
// GCC 12 destroys temporaries with non-trivial destructors inside a co_await expression at the
// wrong time. A wait condition may capture `this`, references and plain values; one that must
// own something (a shared_ptr, a string) is built as a named local first:
//   WaitUntil ready{[request] { return request->IsDone(); }};
//   co_await std::move(ready);
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace engine {

struct RoutineEntry;
struct NestedAwaiter;

// Waits understood inside a Routine.
struct NextFrame {};   // resume on the next frame (also `co_await nullptr`)
struct EndOfFrame {};  // resume after this frame's rendering
struct WaitSeconds {
    float seconds;
};  // scaled time
struct WaitRealSeconds {
    float seconds;
};  // unscaled time
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineEntry* entry = nullptr;  // the scheduler record of the outermost routine
        Handle parent;                  // set while nested under another routine
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        struct WaitAwaiter {
            promise_type* self;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(WaitSeconds w);
        WaitAwaiter await_transform(WaitRealSeconds w);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitWhile w);

        // A nested routine runs its first segment at once; the caller continues when it ends,
        // and an exception inside it comes out of the co_await.
        NestedAwaiter await_transform(Routine&& child);

        // Anything with IsDone() (a web request, an async load) can be awaited.
        template <class T>
        requires requires(T& t) {
            { t.IsDone() } -> std::convertible_to<bool>;
        }
        WaitAwaiter await_transform(T& t) {
            return await_transform(WaitUntil{[&t] { return bool(t.IsDone()); }});
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }
    bool Valid() const { return bool(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Get() const { return handle_; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.Done(); }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
    void await_resume();
};

inline NestedAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return NestedAwaiter{std::move(child)};
}

// Identifies a started routine; stale ids are ignored.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
