#pragma once
// The listening side of an event: code that may only subscribe sees an event as this class.
#include <memory>

#include "framework/ui/FEventRegisterBase.h"

namespace vumo::uiframework {

template <class... Args>
class FEventRegister : public FEventRegisterBase<Args...> {
    using Base = FEventRegisterBase<Args...>;

public:
    using typename Base::Handler;

    // A handler added this way stays until RemoveEventHandler; Subscribe ties it to a connection.
    void AddEventHandler(Handler handler) { this->_AddEventHandler(std::move(handler)); }
    void RemoveEventHandler(const Handler& handler) { this->_RemoveEventHandler(handler); }
    FEventConnection Subscribe(Handler handler) { return this->_Subscribe(std::move(handler)); }

    // Shorthands for a member function of `owner`.
    template <class Owner, class Method>
    void AddEventHandler(Owner* owner, Method method) {
        AddEventHandler(Handler(owner, method));
    }
    template <class Owner, class Method>
    void RemoveEventHandler(Owner* owner, Method method) {
        RemoveEventHandler(Handler(owner, method));
    }
    template <class Owner, class Method>
    FEventConnection Subscribe(Owner* owner, Method method) {
        return Subscribe(Handler(owner, method));
    }

protected:
    void _BroadCastEvent(const Args&... args) const { this->Invoke(args...); }
};

}  // namespace vumo::uiframework
