#pragma once
// One handler of the event bus. Its identity is its target and method: two handlers made from
// the same (owner, member function) pair are equal, so removing one removes every equal
// subscription. Handlers made from a plain function object get a fresh token; copies of that
// handler share it.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace vumo::uiframework {

template <class... Args>
class EventHandler {
public:
    using Function = std::function<void(const Args&...)>;

    // A member function of `owner`; equal to any other handler made from the same pair.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> EventHandler(Owner* owner, Method method)
        : function_([owner, method](const Args&... args) { (owner->*method)(args...); }),
          owner_(owner),
          methodType_(typeid(Method)) {
        static_assert(sizeof(Method) <= sizeof(method_), "member function pointer too large");
        std::memcpy(method_.data(), &method, sizeof(Method));
    }
    // A free function; equal to any other handler of the same function.
    EventHandler(void (*function)(Args...))
        : function_([function](const Args&... args) { function(args...); }),
          owner_(reinterpret_cast<const void*>(function)),
          methodType_(typeid(function)) {}
    // Any other callable; its identity is a new token.
    template <class F>
    requires(std::is_invocable_v<std::decay_t<F>&, const Args&...> &&
             !std::is_same_v<std::decay_t<F>, EventHandler>) EventHandler(F&& function)
        : function_(std::forward<F>(function)), token_(NextToken()), methodType_(typeid(void)) {}

    void operator()(const Args&... args) const { function_(args...); }

    bool operator==(const EventHandler& o) const {
        return owner_ == o.owner_ && token_ == o.token_ && methodType_ == o.methodType_ &&
               method_ == o.method_;
    }

private:
    static uint64_t NextToken() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }

    Function function_;
    const void* owner_ = nullptr;
    uint64_t token_ = 0;
    std::type_index methodType_;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
};

}  // namespace vumo::uiframework
