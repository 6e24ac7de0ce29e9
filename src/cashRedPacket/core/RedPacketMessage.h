#pragma once
// A red-packet reply as it came off the wire (its expected reply type name and the raw body),
// and the locked first-in-first-out queue the transport fills and the manager drains.
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace vumo::cashRedPacket {

struct RedPacketMessage {
    std::string mType;     // reply type name ("vumo.cashRedPacket.GCRegister")
    std::string mPayload;  // reply body bytes, UTF-8 JSON or a server tip

    const std::string& Type() const { return mType; }
    const std::string& Payload() const { return mPayload; }
};

class RedPacketMessageBuffer {
public:
    // Empty bodies queue nothing.
    void DecodeMsg(std::string bytes, std::string type);
    std::optional<RedPacketMessage> Dequeue();
    size_t Count() const;
    void Clear();

private:
    mutable std::mutex lock_;
    std::deque<RedPacketMessage> messageQueue_;
};

}  // namespace vumo::cashRedPacket
