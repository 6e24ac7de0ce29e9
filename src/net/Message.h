#pragma once
// One game-server reply as received: the reply type name the sender expects and the body bytes.
#include <string>
#include <string_view>

namespace ZKFramework {

class Message {
public:
    Message(std::string type, std::string payload)
        : mType(std::move(type)), mPayload(std::move(payload)) {}

    const std::string& Type() const { return mType; }
    const std::string& Payload() const { return mPayload; }

private:
    std::string mType;
    std::string mPayload;
};

}  // namespace ZKFramework
