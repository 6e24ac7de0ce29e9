/*
 * Passes replies from receiving threads to the consumer through one locked queue, oldest first.
 * Each method takes the lock for itself, so an answer from HasBufferedMessage or Count may be
 * outdated by the next call.
 */
#include "net/MessageBuffer.h"

#include <exception>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace ZKFramework {

void MessageBuffer::DecodeMsg(std::string_view receiveBytes, std::string type, uint64_t requestId) {
    if (receiveBytes.empty()) return;
    try {
        std::lock_guard lock(mutex_);
        messageQueue.emplace_back(std::move(type), std::string(receiveBytes), requestId);
    } catch (const std::exception& e) {
        // The lock is already released here, as the guard ended with the try block.
        engine::Log::Error(engine::Str("MessageBuffer: reply lost: ", e.what()));
    }
}

bool MessageBuffer::HasBufferedMessage() const {
    std::lock_guard lock(mutex_);
    return !messageQueue.empty();
}

std::optional<Message> MessageBuffer::GetBufferedMessage() {
    std::lock_guard lock(mutex_);
    // Test and removal share one lock, so two consumers can't take the same reply or pop an empty
    // queue.
    if (messageQueue.empty()) return std::nullopt;
    std::optional<Message> oldest(std::move(messageQueue.front()));
    messageQueue.pop_front();
    return oldest;
}

size_t MessageBuffer::Count() const {
    std::lock_guard lock(mutex_);
    return messageQueue.size();
}

}  // namespace ZKFramework
