/*
 * Converts between bytes and padded Base64 text through OpenSSL's block functions, sizing the
 * buffers beforehand.
 */
#include "framework/util/Base64.h"

#include <openssl/evp.h>

namespace Base64 {

std::string Encode(std::span<const uint8_t> bytes) {
    // Four characters per started group of three bytes: 5 bytes give 4 * (7 / 3) = 8. EncodeBlock
    // also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                            int(bytes.size()));
    out.resize(size_t(n));
    return out;
}

std::string Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    if (text.empty()) return std::vector<uint8_t>{};
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            int(text.size()));
    if (n < 0) return std::nullopt;
    // DecodeBlock counts the padding as zero bytes.
    size_t pad = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // For "TWE=" n is 3 and pad is 1, leaving the two bytes of "Ma".
    out.resize(size_t(n) - pad);
    return out;
}

}  // namespace Base64
