#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A GIF whose header asks for `width` x `height` with one 1x1 frame.
std::vector<uint8_t> Gif(uint16_t width, uint16_t height) {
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
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(uint8_t(v >> shift));
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

std::vector<uint8_t> ReadSeed(const char* name) {
    std::ifstream in(std::string(SONGQUIZ_SOURCE_DIR) + "/fuzz/corpus/image/" + name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextureDecode, PicturesDeclaringHugeSizesAreRefusedBeforeDecoding) {
    auto small = Texture::FromEncoded(ReadSeed("head.png"));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width(), 6);
    EXPECT_TRUE(Texture::FromEncoded(ReadSeed("head.bmp")));
    EXPECT_EQ(Texture::FromEncoded(PngHeader(100000, 100000)), nullptr);
    EXPECT_EQ(Texture::FromEncoded(PngHeader(9000, 10)), nullptr);  // one side too long
    // Formats pictures do not come in are refused: GIF, whose decoder is not safe with
    // malformed frames, and anything else.
    EXPECT_EQ(Texture::FromEncoded(Gif(1, 1)), nullptr);
    const std::vector<uint8_t> tga = {0, 0, 2, 0, 0, 0,  0, 0, 0, 0, 0,
                                      0, 1, 0, 1, 0, 32, 0, 1, 2, 3, 4};
    EXPECT_EQ(Texture::FromEncoded(tga), nullptr);
}

}  // namespace
}  // namespace engine
