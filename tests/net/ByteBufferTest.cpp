/*
 * Checks the buffer's one cursor, which reads and writes share: a put moves it forward, Flip takes
 * it back to the start for reading, and Compact readies the buffer for appending. The last test
 * frames a report by hand and compares it with the sender's frame.
 */
#include "net/ByteBuffer.h"

#include <gtest/gtest.h>

#include <array>

#include "net/HttpReport.h"

using ZKFramework::ByteBuffer;

TEST(ByteBufferTest, WritesReadsBackAndGrows) {
    ByteBuffer buffer(2);
    // Numbers go in big-endian: 40008 is 0x9C48, so it becomes 00 00 9C 48. In all 2 + 2 + 4 + 3 =
    // 11 bytes.
    buffer.PutShort(0x1234);
    buffer.PutShort(-2);
    buffer.PutInt(40008);
    buffer.Put(std::string_view("abc"));
    EXPECT_EQ(buffer.Length(), 11u);
    EXPECT_EQ(buffer.Position(), 11u);
    EXPECT_FALSE(buffer.HasRemaining());
    // The length is explicit because the zero bytes would end a C string early.
    EXPECT_EQ(buffer.ToString(), std::string("\x12\x34\xff\xfe\x00\x00\x9c\x48"
                                             "abc",
                                             11));

    buffer.Flip();
    std::array<uint8_t, 4> head{};
    EXPECT_EQ(buffer.Get(head), 4u);
    EXPECT_EQ(head, (std::array<uint8_t, 4>{0x12, 0x34, 0xff, 0xfe}));
    EXPECT_EQ(buffer.Remaining(), 7u);

    // A read past the end takes what there is.
    std::array<uint8_t, 16> rest{};
    EXPECT_EQ(buffer.Get(rest), 7u);
    EXPECT_EQ(buffer.Get(rest), 0u);

    // Writing inside overwrites, then extends.
    buffer.SetPosition(9);
    // X and Y replace b and c at 9 and 10; Z lands at 11 and extends the length to 12.
    buffer.Put(std::string_view("XYZ"));
    EXPECT_EQ(buffer.Length(), 12u);
    EXPECT_EQ(buffer.ToString().substr(8), "aXYZ");
    buffer.SetPosition(100);  // clamped to the length
    EXPECT_EQ(buffer.Position(), 12u);

    buffer.Clear();
    EXPECT_EQ(buffer.Length(), 0u);
    EXPECT_EQ(buffer.Position(), 0u);
}

TEST(ByteBufferTest, CompactKeepsTheUnreadBytesAtTheStart) {
    ByteBuffer buffer(8);
    buffer.Put(std::string_view("headbody"));
    buffer.SetPosition(4);
    buffer.Compact();
    EXPECT_EQ(buffer.ToString(), "body");
    EXPECT_EQ(buffer.Position(), 4u);  // more received bytes go behind the rest
    buffer.Put(std::string_view("+more"));
    EXPECT_EQ(buffer.ToString(), "body+more");

    buffer.SetPosition(buffer.Length());
    buffer.Compact();  // nothing unread: cleared
    EXPECT_EQ(buffer.Length(), 0u);

    buffer.Put(std::string_view("x"));
    buffer.Flip();
    buffer.Compact();  // at position 0 nothing moves
    EXPECT_EQ(buffer.ToString(), "x");
    EXPECT_EQ(buffer.Position(), 0u);

    const uint8_t bytes[] = {1, 2, 3, 4};
    ByteBuffer part;
    part.Put(bytes, 2);
    // Four bytes are added to the earlier two, giving 6.
    part.Put(bytes, 99);  // no more than there are
    EXPECT_EQ(part.Length(), 6u);
}

TEST(ByteBufferTest, TheReportFrameIsWrittenWithTheBuffer) {
    std::string payload(40000, 'e');
    ByteBuffer expected(payload.size() + 6);
    expected.PutShort(0);
    // The size field counts the 6 header bytes too, here 40006.
    expected.PutInt(int32_t(payload.size() + 6));
    expected.Put(payload);
    EXPECT_EQ(VumoGames::Net::HttpReport::Frame(payload), expected.ToString());
}
