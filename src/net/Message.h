#pragma once
// One game-server reply as received: the reply type name the sender expects, the body bytes and
// the id of the request it answers (0: none known).
#include <cstdint>
#include <string>
#include <string_view>

namespace ZKFramework {

class Message {
public:
    Message(std::string type, std::string payload, uint64_t requestId = 0)
        : mType(std::move(type)), mPayload(std::move(payload)), mRequestId(requestId) {}

    const std::string& Type() const { return mType; }
    const std::string& Payload() const { return mPayload; }
    uint64_t RequestId() const { return mRequestId; }

private:
    std::string mType;
    std::string mPayload;
    uint64_t mRequestId;
};

}  // namespace ZKFramework
