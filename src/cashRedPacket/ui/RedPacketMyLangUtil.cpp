/*
 * Recovers a short word from its stored units and returns it as UTF-8. Encrypt copies its input
 * and hands the copy to Decrypt, which does the combining for both; Paipai runs Decrypt and then
 * ToUtf8.
 */
#include "cashRedPacket/ui/RedPacketMyLangUtil.h"

#include <array>

namespace vumo::cashRedPacket {

namespace {

constexpr std::u16string_view kWordKey = u"vumo";
// The word, scrambled with kWordKey.
constexpr std::array<char16_t, 7> kPaipai{0x0035, 0x0014, 0x001E, 0x0007, 0x0039, 0x0000, 0x0019};

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        // A surrogate pair becomes one code point: in hex, D83D DE00 gives 10000 + F400 + 200 =
        // 1F600. An unpaired surrogate passes through and is written as three bytes.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        // The lead byte tells the length and each later byte carries six bits: U+00E9 becomes C3
        // A9.
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

std::u16string RedPacketMyLangUtil::Encrypt(std::u16string_view content,
                                            std::u16string_view secretKey) {
    std::u16string out(content);
    return Decrypt(out, secretKey);
}

std::u16string RedPacketMyLangUtil::Decrypt(std::u16string& data, std::u16string_view secretKey) {
    // Also keeps the modulo below from dividing by zero.
    if (secretKey.empty()) return data;
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = char16_t(data[i] ^ secretKey[i % secretKey.size()]);
    return data;
}

std::string RedPacketMyLangUtil::Paipai() {
    // Decrypt overwrites its argument, so it gets a copy of the constant.
    std::u16string word(kPaipai.begin(), kPaipai.end());
    return ToUtf8(Decrypt(word, kWordKey));
}

}  // namespace vumo::cashRedPacket
