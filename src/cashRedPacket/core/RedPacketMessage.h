#pragma once
// A red-packet reply as it came off the wire (its expected reply type name, the raw body and
// the request it answers), and the locked first-in-first-out queue the transport fills and the
// manager drains.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace vumo::cashRedPacket {

class CGBase;

struct RedPacketMessage {
    std::string mType;     // reply type name ("vumo.cashRedPacket.GCRegister")
    std::string mPayload;  // reply body bytes, UTF-8 JSON or a server tip
    // The request whose transfer brought this reply; held until the reply has been handled.
    std::shared_ptr<CGBase> request;

    const std::string& Type() const { return mType; }
    const std::string& Payload() const { return mPayload; }
};

class RedPacketMessageBuffer {
public:
    // Empty bodies queue nothing.
    void DecodeMsg(std::string bytes, std::string type, std::shared_ptr<CGBase> request = nullptr);
    std::optional<RedPacketMessage> Dequeue();
    size_t Count() const;
    void Clear();

private:
    mutable std::mutex lock_;
    std::deque<RedPacketMessage> messageQueue_;
};

}  // namespace vumo::cashRedPacket
