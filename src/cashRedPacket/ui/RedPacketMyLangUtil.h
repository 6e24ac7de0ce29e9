#pragma once
// A repeating-key scrambler for the short word that the red-packet texts show in place of "*".
// It only keeps the word from standing in the binary as plain text; it protects nothing.
#include <string>
#include <string_view>

namespace vumo::cashRedPacket {

class RedPacketMyLangUtil {
public:
    // Each 16-bit unit of `content` combined by exclusive-or with the key unit at the same
    // position modulo the key's length; the same call undoes it. An empty key changes nothing.
    static std::u16string Encrypt(std::u16string_view content, std::u16string_view secretKey);
    // The same combination applied in place to `data`, returned as a string.
    static std::u16string Decrypt(std::u16string& data, std::u16string_view secretKey);

    // The word itself, as UTF-8.
    static std::string Paipai();
};

}  // namespace vumo::cashRedPacket
