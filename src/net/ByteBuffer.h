#pragma once
// A growable in-memory byte stream with a read/write position, for building and taking apart
// framed payloads. Writes go at the position, overwriting and then extending; reads take from
// the position up to the length. Multi-byte numbers are big-endian.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZKFramework {

class ByteBuffer {
public:
    explicit ByteBuffer(size_t capacity = 0);

    // Writes all the bytes at the position and moves past them.
    void Put(std::span<const uint8_t> bytes);
    void Put(std::string_view bytes);
    // Writes the first `length` bytes (no more than there are).
    void Put(std::span<const uint8_t> bytes, size_t length);
    // Two bytes, high byte first.
    void PutShort(int16_t value);
    // Four bytes, high byte first.
    void PutInt(int32_t value);
    // Reads up to `out.size()` bytes from the position; the count read.
    size_t Get(std::span<uint8_t> out);

    // Moves the position to the start (to read back what was written).
    void Flip() { position = 0; }
    void SetPosition(size_t p) { position = p < leftRecvMsgBuf.size() ? p : leftRecvMsgBuf.size(); }
    // Position 0, length 0; the capacity is kept.
    void Clear();
    size_t Remaining() const { return leftRecvMsgBuf.size() - position; }
    bool HasRemaining() const { return Remaining() > 0; }
    size_t Position() const { return position; }
    size_t Length() const { return leftRecvMsgBuf.size(); }
    // When the position is not 0: the unread bytes move to the start and the position to their
    // end, ready for more to be written behind them; with none unread the buffer is cleared.
    void Compact();

    // The bytes from the start to the length.
    std::string ToString() const { return {leftRecvMsgBuf.begin(), leftRecvMsgBuf.end()}; }
    const std::vector<uint8_t>& Bytes() const { return leftRecvMsgBuf; }

private:
    std::vector<uint8_t> leftRecvMsgBuf;
    size_t position = 0;
};

}  // namespace ZKFramework

namespace VumoGames::Net {
// The report side's name for the same buffer.
using ByteBuffer = ZKFramework::ByteBuffer;
}  // namespace VumoGames::Net
