/*
 * Keeps the stream in one vector with one position that writing and reading share, so Flip or
 * SetPosition has to come between writing bytes and reading them back. The other Put overloads and
 * the number writers end in the first Put. The position never passes the length, which keeps
 * Remaining from wrapping below zero.
 */
#include "net/ByteBuffer.h"

#include <algorithm>
#include <cstring>

namespace ZKFramework {

ByteBuffer::ByteBuffer(size_t capacity) {
    leftRecvMsgBuf.reserve(capacity);
}

void ByteBuffer::Put(std::span<const uint8_t> bytes) {
    size_t end = position + bytes.size();
    if (end > leftRecvMsgBuf.size()) leftRecvMsgBuf.resize(end);
    // An empty span may hold a null pointer, which memcpy must not receive.
    if (!bytes.empty()) std::memcpy(leftRecvMsgBuf.data() + position, bytes.data(), bytes.size());
    position = end;
}

void ByteBuffer::Put(std::string_view bytes) {
    Put(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

void ByteBuffer::Put(std::span<const uint8_t> bytes, size_t length) {
    Put(bytes.first(std::min(length, bytes.size())));
}

void ByteBuffer::PutShort(int16_t value) {
    // Shifts work on the unsigned bits: -2 becomes 0xFFFE and is written as FF FE.
    auto v = uint16_t(value);
    const uint8_t bytes[] = {uint8_t(v >> 8), uint8_t(v)};
    Put(bytes);
}

void ByteBuffer::PutInt(int32_t value) {
    auto v = uint32_t(value);
    const uint8_t bytes[] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    Put(bytes);
}

size_t ByteBuffer::Get(std::span<uint8_t> out) {
    size_t n = std::min(out.size(), Remaining());
    if (n > 0) std::memcpy(out.data(), leftRecvMsgBuf.data() + position, n);
    position += n;
    return n;
}

void ByteBuffer::Clear() {
    leftRecvMsgBuf.clear();
    position = 0;
}

void ByteBuffer::Compact() {
    if (position == 0) return;
    size_t left = Remaining();
    if (left == 0) {
        Clear();
        return;
    }
    // The ranges can overlap (10 bytes at position 3 move 7 down by 3), which memcpy does not
    // allow.
    std::memmove(leftRecvMsgBuf.data(), leftRecvMsgBuf.data() + position, left);
    leftRecvMsgBuf.resize(left);
    position = left;
}

}  // namespace ZKFramework
