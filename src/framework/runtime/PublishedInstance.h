#pragma once
// The one style of the game's singleton components: each keeps its instance in a
// PublishedInstance, which holds a handle, so the instance reads as none once its object is
// gone. A component publishes itself when it wakes and withdraws when it is destroyed:
//
//   class ScenesManager : public engine::Component {
//   public:
//       static ScenesManager* Instance() { return instance_.Get(); }
//       void Awake() override { instance_.Publish(this); }
//       void OnDestroy() override { instance_.Withdraw(this); }
//   private:
//       static inline PublishedInstance<ScenesManager> instance_;
//   };
//
// The singleton bases (SingletonBehaviour, MonoSingleton, RedPacketSingletonBehaviour,
// GlobalObject) keep theirs the same way and add how a missing instance is found or made.
// Process-wide services that are no components are function-local statics reached by
// reference (RedPacketSingleton<T>::Instance(), ConfigManager<T>::Instance()). Main thread only.
#include "engine/core/Handle.h"

template <class T>
class PublishedInstance {
public:
    // The published component, or null once its object is gone.
    T* Get() const { return handle_.Get(); }
    // The same, and null too while the component is on its way out.
    T* Live() const {
        T* p = handle_.Get();
        return p && !p->IsDestroying() ? p : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }

    void Publish(T* self) { handle_ = engine::Handle<T>(self); }
    // Only the published component withdraws itself; a duplicate leaves the instance alone.
    void Withdraw(const T* self) {
        if (handle_.Get() == self) handle_.Reset();
    }
    void Reset() { handle_.Reset(); }

private:
    engine::Handle<T> handle_;
};
