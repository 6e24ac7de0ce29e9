#pragma once
// Weak handles: anything that outlives a frame reaches engine objects through these.
#include <memory>
#include <type_traits>

namespace engine {

// Owned by every engine object; ends when the object is destroyed.
class Lifetime {
public:
    std::weak_ptr<const char> Watch() const { return token_; }
    void End() { token_.reset(); }
    bool Alive() const { return token_ != nullptr; }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

// Anything with `const Lifetime& GetLifetime() const` can be handled.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p) {
        if (p) alive_ = p->GetLifetime().Watch();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& o)
        : ptr_(o.Get()), alive_(o.Watch()) {}

    T* Get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !alive_.expired(); }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    std::weak_ptr<const char> Watch() const { return alive_; }
    void Reset() { *this = Handle(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const char> alive_;
};

template <class T>
Handle<T> MakeHandle(T* p) {
    return Handle<T>(p);
}

}  // namespace engine
