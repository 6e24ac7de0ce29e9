/*
 * Feeds small encoded pictures and bare headers to Texture::FromEncoded and checks which are
 * refused. The helpers build headers that declare a chosen size with no pixel data to match, so a
 * refusal has to rest on the declared size or the format. Two real sample pictures show that good
 * input still decodes. The last test also reads the log, because a null result alone would not
 * tell why a picture was refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Texture.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// A GIF whose header asks for `width` x `height` with one 1x1 frame.
std::vector<uint8_t> Gif(uint16_t width, uint16_t height) {
    // Sizes are stored low byte first, two bytes each.
    std::vector<uint8_t> b = {'G',
                              'I',
                              'F',
                              '8',
                              '9',
                              'a',
                              uint8_t(width),
                              uint8_t(width >> 8),
                              uint8_t(height),
                              uint8_t(height >> 8),
                              0x80,
                              0,
                              0,
                              0,
                              0,
                              0,
                              0xff,
                              0xff,
                              0xff,  // two colours
                              0x2C,
                              0,
                              0,
                              0,
                              0,
                              1,
                              0,
                              1,
                              0,
                              0,
                              2,
                              2,
                              0x44,
                              0x01,
                              0,
                              0x3B};
    return b;
}

std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                              0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // Width comes first, then height, each as four bytes with the high byte first.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(uint8_t(v >> shift));
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// A file that cannot be opened gives an empty vector, which then shows up as a failed decode in
// the test using it.
std::vector<uint8_t> ReadSeed(const char* name) {
    std::ifstream in(std::string(SONGQUIZ_SOURCE_DIR) + "/fuzz/corpus/image/" + name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextureDecode, PicturesDeclaringHugeSizesAreRefusedBeforeDecoding) {
    // A picture that must decode comes first; otherwise a decoder refusing everything would pass
    // the rest.
    auto small = Texture::FromEncoded(ReadSeed("head.png"));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width(), 6);
    EXPECT_TRUE(Texture::FromEncoded(ReadSeed("head.bmp")));
    EXPECT_EQ(Texture::FromEncoded(PngHeader(100000, 100000)), nullptr);
    // The area is only 90,000 pixels, so it is the 9000 wide side that has to be caught.
    EXPECT_EQ(Texture::FromEncoded(PngHeader(9000, 10)), nullptr);  // one side too long
    // Formats pictures do not come in are refused: GIF, whose decoder is not safe with
    // malformed frames, and anything else.
    EXPECT_EQ(Texture::FromEncoded(Gif(1, 1)), nullptr);
    // TGA files have no signature at their start, so this one can only be turned away as an
    // unknown format.
    const std::vector<uint8_t> tga = {0, 0, 2, 0, 0, 0,  0, 0, 0, 0, 0,
                                      0, 1, 0, 1, 0, 32, 0, 1, 2, 3, 4};
    EXPECT_EQ(Texture::FromEncoded(tga), nullptr);
}

// Height is stored before width here, the other way round from the PNG header, and the high byte
// goes first. For 8000x3000 the bytes are 0B B8 for the height, then 1F 40 for the width.
std::vector<uint8_t> JpegHeader(uint16_t width, uint16_t height) {
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0x00,
            0x04,
            0x00,
            0x00,  // SOI, an empty APP0
            0xFF,
            0xC0,
            0x00,
            0x11,
            8,
            uint8_t(height >> 8),
            uint8_t(height),
            uint8_t(width >> 8),
            uint8_t(width),
            3,
            1,
            0x22,
            0,
            2,
            0x11,
            1,
            3,
            0x11,
            1};
}

// Width and height are signed and stored low byte first, at offsets 18 and 22. A negative height
// marks rows stored from the top down; -3000 becomes 0xFFFFF448 and is written as 48 F4 FF FF.
std::vector<uint8_t> BmpHeader(int32_t width, int32_t height) {
    std::vector<uint8_t> b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    b[14] = 40;
    for (int i = 0; i < 4; ++i) {
        // The cast to unsigned makes the shifts work on the plain bit pattern, so negative values
        // are split into bytes like any others.
        b[18 + i] = uint8_t(uint32_t(width) >> (8 * i));
        b[22 + i] = uint8_t(uint32_t(height) >> (8 * i));
    }
    b[26] = 1;
    b[28] = 24;
    return b;
}

// Each side within the side limit, the area beyond the area limit: only the area check stops
// them, and only if the header's size was read right (width and height in their own places).
TEST(TextureDecode, PicturesOverTheAreaLimitAreRefusedByTheirDeclaredSize) {
    // All the cases declare 24 million pixels, once for each header layout. The top-down one must
    // be measured by the size of its height without the sign, or it would look smaller than
    // nothing.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"png", PngHeader(8000, 3000)},
        {"jpeg", JpegHeader(8000, 3000)},
        {"bmp", BmpHeader(8000, 3000)},
        {"bmp top-down", BmpHeader(8000, -3000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so a message logged for an earlier picture cannot satisfy
        // this one.
        LogCapture log;
        EXPECT_EQ(Texture::FromEncoded(c.bytes), nullptr);
        // The text pins the order of the sides: a header read with width and height swapped would
        // log 3000x8000.
        EXPECT_TRUE(log.Contains("picture of 8000x3000 refused (too large)")) << log.All();
    }
}

}  // namespace
}  // namespace engine
