/*
 * A mutex-guarded deque of raw replies: DecodeMsg appends at the back and Dequeue takes from the
 * front, so replies leave in order of arrival.
 */
#include "cashRedPacket/core/RedPacketMessage.h"

#include "cashRedPacket/core/CGBase.h"

namespace vumo::cashRedPacket {

void RedPacketMessageBuffer::DecodeMsg(std::string bytes, std::string type,
                                       std::shared_ptr<CGBase> request) {
    if (bytes.empty()) return;
    std::lock_guard lock(lock_);
    messageQueue_.push_back(
        RedPacketMessage{std::move(type), std::move(bytes), std::move(request)});
}

std::optional<RedPacketMessage> RedPacketMessageBuffer::Dequeue() {
    std::lock_guard lock(lock_);
    // Tested under the same lock as the pop, so callers need no Count() first and two of them
    // can't take one reply.
    if (messageQueue_.empty()) return std::nullopt;
    RedPacketMessage message = std::move(messageQueue_.front());
    messageQueue_.pop_front();
    return message;
}

size_t RedPacketMessageBuffer::Count() const {
    std::lock_guard lock(lock_);
    return messageQueue_.size();
}

void RedPacketMessageBuffer::Clear() {
    std::lock_guard lock(lock_);
    messageQueue_.clear();
}

}  // namespace vumo::cashRedPacket
