#pragma once
// First-in-first-out queue of received replies, locked on every enqueue and dequeue so any
// thread may fill it while the main thread drains it.
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "net/Message.h"

namespace ZKFramework {

class MessageBuffer {
public:
    // Queues Message(type, bytes, requestId); an empty body queues nothing.
    void DecodeMsg(std::string_view receiveBytes, std::string type, uint64_t requestId = 0);
    bool HasBufferedMessage() const;
    // The oldest reply, or none when the queue is empty; never blocks on an empty queue.
    std::optional<Message> GetBufferedMessage();
    size_t Count() const;

private:
    mutable std::mutex mutex_;
    std::deque<Message> messageQueue;
};

}  // namespace ZKFramework
