#pragma once
// Base of the red-packet module's plain managers (the transport derives from it).
#include "cashRedPacket/core/IRedPacketManager.h"
#include "cashRedPacket/core/RedPacketSingleton.h"

namespace vumo::cashRedPacket {

template <class T>
class RedPacketManager : public RedPacketSingleton<T>, public IRedPacketManager {
public:
    void Init() override {}
};

}  // namespace vumo::cashRedPacket
