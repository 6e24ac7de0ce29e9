#pragma once
// Release handles of the event bus.
#include <memory>
#include <utility>

namespace vumo::uiframework {

// Undoes one subscription.
class IRelease {
public:
    virtual ~IRelease() = default;
    // Harmless when called again or after the event is gone.
    virtual void Release() = 0;
};

// The owning handle of one subscription: the subscription lasts as long as the connection, so
// a component that keeps it as a member is unsubscribed when it goes. Move-only; a moved-from
// or released connection holds nothing.
class [[nodiscard]] FEventConnection {
public:
    FEventConnection() = default;
    explicit FEventConnection(std::unique_ptr<IRelease> remover) : remover_(std::move(remover)) {}
    FEventConnection(FEventConnection&& other) noexcept = default;
    FEventConnection& operator=(FEventConnection&& other) noexcept {
        if (this != &other) {
            Release();
            remover_ = std::move(other.remover_);
        }
        return *this;
    }
    FEventConnection(const FEventConnection&) = delete;
    FEventConnection& operator=(const FEventConnection&) = delete;
    ~FEventConnection() { Release(); }

    // Ends the subscription now; harmless when called again.
    void Release() {
        if (auto remover = std::move(remover_)) remover->Release();
    }
    bool Connected() const { return remover_ != nullptr; }
    explicit operator bool() const { return Connected(); }

    // For holders typed as a plain release handle: the handle still ends the subscription when
    // it is destroyed.
    operator std::unique_ptr<IRelease>() && { return std::move(remover_); }

private:
    std::unique_ptr<IRelease> remover_;
};

}  // namespace vumo::uiframework
