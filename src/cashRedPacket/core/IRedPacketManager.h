#pragma once
// A manager of the red-packet module that is initialised once.
namespace vumo::cashRedPacket {

class IRedPacketManager {
public:
    virtual ~IRedPacketManager() = default;
    virtual void Init() = 0;
};

}  // namespace vumo::cashRedPacket
