#pragma once
// An event of the bus, kept by its owner (usually as a static field):
//   static FEvent<Red2RedPointType, int> RedPointEvent;
//   FEventConnection connection_ = RedPointEvent.Subscribe(this, &Badge::OnRedPoint);
//   RedPointEvent.BroadCastEvent(type, count);
// The subscription ends when its connection is destroyed (or released), so a listener keeps the
// connection as a member and never unsubscribes by hand.
// FEvent<> carries no arguments. Main thread only.
#include "framework/ui/FEventRegister.h"

namespace vumo::uiframework {

template <class... Args>
class FEvent : public FEventRegister<Args...> {
public:
    void BroadCastEvent(const Args&... args) const { this->_BroadCastEvent(args...); }
};

}  // namespace vumo::uiframework
